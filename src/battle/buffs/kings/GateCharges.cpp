// King skills that send something out of the gates, straight up the lanes.
#include "battle/ai/endless/InftUtility.h"
#include "battle/buffs/kings/KingSkill.h"
#include "ecs/components/WallComponent.h"

/// What it sends ends at the first wall that it hits.
class GateCharge : public KingSkill {
 protected:
  // Sends one shot from just outside a door and remembers its id. Sustain ends just the shots on
  // that list, so subclasses should send through here. The shot is returned for further settings.
  Ptr<EcsEntity> SendFrom(Vec3 door, Ptr<EcsEntity> king, float speed, std::string_view hitBuffs) {
    constexpr Vec3 kOutOfGate{0, 0, 3};
    const Ptr<EcsEntity> sent = SendUpField(prefab, king, SkillDamage(king), door + kOutOfGate, speed);
    Shooting::AddHitBuffs(sent, hitBuffs);
    summons.push_back(sent->id);
    return sent;
  }

  std::string& prefab = f8;

 private:
  void Sustain(Ptr<EcsEntity>, float) override {
    const auto isWall = [](int id) { return GameCore::World()->Get<WallComponent>(id) != nullptr; };
    // Clears out the ids of vanished shots first, because the loop below uses what it looks up
    // without a check.
    std::erase_if(summons, [](int id) { return !EntityById(id); });
    for (const int id : summons) {
      BulletComponent& shot = *ShotOf(EntityById(id));
      // Looks through all hits so far, since a piercing shot may have struck units before the
      // wall. Zero time left ends it.
      if (std::ranges::any_of(shot.hitList, isWall)) shot.keeptime = 0;
    }
  }

  std::vector<int> summons;
};

/// Rolls a log out of every gate.
class Buff_KingRollingWood : public GateCharge {
 public:
  static constexpr char BuffName[] = "KingRollingWood";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>) override {
    Default(damagePercent, DefaultDamageScale);
    if (prefab.empty()) prefab = PrefabName::Kings_11003_WoodBullet1;
  }

 private:
  static constexpr float DefaultDamageScale = 1000;
  static constexpr float DefaultSpeed = 15;
  static constexpr float PushSpeed = 10;

  void Learn(Ptr<EcsEntity> king, const BuffBase& upgrade) override {
    ApplySkillCdReduce(king, upgrade);
    // Needed because the choice below takes anything that isn't Level1 for Level2.
    if (upgrade.buffName != "Level1" && upgrade.buffName != "Level2") return;
    (upgrade.buffName == "Level1" ? pushDistance : vertigoTime) = upgrade.f1;
    Restyle(prefab, upgrade.f8);
  }

  void Release(Ptr<EcsEntity> king) override {
    PlaySound(SoundAssetsEnum::KingUseSkill1);
    SetCasting(king, false);
    for (const Vec3& door : DoorsOf(king)) {
      const Ptr<EcsEntity> log = SendFrom(door, king, DefaultSpeed, BuildHitAddBuffInfo());
      // Lets the log roll on through the units it hits, so that it is the wall that stops it.
      Skills::Pierce(log);
      ShotOf(log)->crit = 0;
      ResizeOf(log, Vec3(1));
      log->Get<BulletMoveToTargetComponent>()->trajectoryType = Trajectory::kAlongDirection;
    }
  }

  std::string BuildHitAddBuffInfo() const {
    constexpr float kAlongLane = 2;
    std::vector<std::string> statuses;
    if (pushDistance > 0)
      statuses.push_back(Shooting::Status("Push", {pushDistance / PushSpeed, PushSpeed, 0, 0, kAlongLane}));
    if (vertigoTime > 0) statuses.push_back(Shooting::Status("Vertigo", {vertigoTime}));
    // With neither upgrade learned this is an empty text.
    return Join(statuses, "|");
  }

  float pushDistance = 0;
  float vertigoTime = 0;
};
REGISTER_BUFF(Buff_KingRollingWood);

/// Sends a rider up each of the busiest lanes.
class Buff_SummonCavalry : public GateCharge {
 public:
  static constexpr char BuffName[] = "SummonCavalry";

 private:
  void Learn(Ptr<EcsEntity>, const BuffBase& upgrade) override {
    if (upgrade.buffName == "Level1" || upgrade.buffName == "Level2") Restyle(prefab, upgrade.f9);
    if (upgrade.buffName == "Level2") laneCount += upgrade.f7;
    // An f1 of 0.5 adds 5 to the speed.
    if (upgrade.buffName == "Rare3") StrengthenShove(upgrade.f1 * 10);
  }

  /// The shove's speed is the last field of the riders' buff string.
  void StrengthenShove(float addedSpeed) {
    std::vector<std::string> fields = Split(hitBuffs, ',');
    fields.back() = ToText(ParseFloat(fields.back()) + addedSpeed);
    hitBuffs = Join(fields, ",");
  }

  void Release(Ptr<EcsEntity> king) override {
    PlaySound(SoundAssetsEnum::KingUseSkill1);
    PlaySound(SoundAssetsEnum::KingSkill1Rush);
    SetCasting(king, false);
    for (const Vec3& door : ChooseDoors(king)) SendFrom(door, king, riderSpeed, hitBuffs);
  }

  std::vector<Vec3> ChooseDoors(Ptr<EcsEntity> king) const {
    const std::vector<Vec3> doors = DoorsOf(king);
    // A part of a lane counts as a whole one, so 1.5 means two. If that covers all the doors, the
    // enemies needn't be counted.
    if (CeilToInt(laneCount) >= Count(doors)) return doors;
    std::vector<Vec3> chosen;
    for (const int lane : LanesBusiestFirst(king)) {
      // Uses the lane's number as the door's index, so the doors must come in lane order, with one
      // for each lane.
      if (Count(chosen) < CeilToInt(laneCount)) chosen.push_back(doors.at(lane));
    }
    return chosen;
  }

  /// The order of these three exchanges settles the ties.
  static std::array<int, 3> LanesBusiestFirst(Ptr<EcsEntity> king) {
    std::array<int, 3> enemies{};
    // The track must be 0, 1 or 2, as at() throws for any other.
    for (const Ptr<EcsEntity> enemy : UnitUtility::GetNestEnemyList(king, TeamOf(king), GroupOf(king)))
      ++enemies.at(InftUtility::GetTrackIndexByPos(PosOf(enemy)));
    std::array lanes{0, 1, 2};
    for (const auto& [first, later] : {std::pair(0, 1), std::pair(0, 2), std::pair(1, 2)}) {
      // Swaps just for strictly more enemies. Counts of 1, 3, 3 give the order 1, 2, 0. Counts of
      // 1, 1, 2 give 2, 1, 0, where a stable sort would put lane 0 before lane 1.
      if (enemies[lanes[later]] > enemies[lanes[first]]) std::swap(lanes[first], lanes[later]);
    }
    return lanes;
  }

  float &riderSpeed = f6, &laneCount = f7;
  std::string& hitBuffs = f10;
};
REGISTER_BUFF(Buff_SummonCavalry);
