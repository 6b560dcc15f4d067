/*
 * Sends one large arrow up the field, then rains small ones back down from the same height.
 * Release starts the large arrow, and Sustain moves it until it has left the top. Then the whole
 * rain is planned in one go, as a queue of shots with targets and landing points, and Sustain lets
 * them off at a fixed pace. The casting state ends when the queue is empty, so each path that
 * leaves no shots must end it too.
 */
#include <deque>

#include "battle/buffs/kings/KingSkill.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "engine/core/Random.h"

/// One great arrow flies off the top of the field, and many come back: at the enemies, and the rest on open ground.
class Buff_KingArrowRain : public KingSkill {
 public:
  static constexpr char BuffName[] = "KingArrowRain";

  Buff_KingArrowRain() : KingSkill(CastDelay) {}

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>) override {
    Default(damagePercent, 100);
    Default(arrowCount, 1);
  }

 private:
  static constexpr int MaxArrowPerTarget = 10;
  static constexpr float CastDelay = 0.6f;
  static constexpr float ShotInterval = 0.025f;
  static constexpr float BigArrowSpeed = 70;
  static constexpr float DefaultArrowSpeed = 25;
  // Both the height at which the large arrow is done and the one where the small arrows start.
  static constexpr float SpawnZ = 30;
  static constexpr float SpawnXScatter = 1.4f;
  static constexpr float RandomAreaHalfWidth = 9;
  static constexpr float RandomAreaForwardMin = 6, RandomAreaForwardMax = 18;
  static constexpr float TargetLandingOffsetX = 0.8f, TargetLandingOffsetZ = 1.1f;
  static constexpr float TargetLandingJitterX = 0.2f, TargetLandingJitterZ = 0.25f;

  struct ArrowRainShot {
    int targetEnemy;  ///< -1 for open ground.
    // Fixed when the rain is planned. It still serves if the enemy is gone by the time the arrow
    // leaves.
    Vec3 landingPos;
  };

  void Learn(Ptr<EcsEntity> king, const BuffBase& upgrade) override {
    ApplySkillCdReduce(king, upgrade);
    if (upgrade.buffName == "Level1") {
      // Writes through to f3 and adds up over upgrades, whereas the Level2 values replace the
      // earlier ones.
      arrowCount += upgrade.f1;
      Restyle(bigArrowPrefab, upgrade.f8);
    } else if (upgrade.buffName == "Level2") {
      // From percent to a fraction: 25 becomes 0.25.
      vertigoChance = upgrade.f1 * 0.01f;
      vertigoTime = upgrade.f2;
      Restyle(arrowBulletPrefab, upgrade.f8);
    }
  }

  // Also the reset between the two phases, which is why it leaves the casting state alone.
  void Cancel() override {
    waitingBigArrow = false;
    Skills::Discard(bigArrowEffectId);
    pendingShots.clear();
  }

  void Release(Ptr<EcsEntity> king) override {
    PlaySound(SoundAssetsEnum::KingUseSkill1);
    waitingBigArrow = true;
    const auto arrow =
        EcsPrefabUtility::CreatPrefabEntity(bigArrowPrefab, PosOf(king) + Vec3(0, 0, 2), {}, ScaleOf(king));
    // If no arrow could be made, the wait is still on. Sustain then goes straight to the rain once
    // the id finds no entity.
    if (arrow) bigArrowEffectId = arrow->id;
  }

  void Sustain(Ptr<EcsEntity> king, float delta) override {
    if (waitingBigArrow) return UpdateBigArrow(king, delta);
    if (pendingShots.empty()) return;
    // Adding the interval back carries the remainder over, so the pace holds at any frame rate.
    // From 0, a delta of 0.06 lets off three arrows and leaves 0.015 on the timer.
    for (shotTimer -= delta; shotTimer <= 0 && !pendingShots.empty(); shotTimer += ShotInterval) {
      // A copy, because pop_front destroys the element.
      const ArrowRainShot shot = pendingShots.front();
      pendingShots.pop_front();
      CreateArrow(king, shot);
    }
    if (pendingShots.empty()) SetCasting(king, false);
  }

  void UpdateBigArrow(Ptr<EcsEntity> king, float delta) {
    if (const Ptr<EcsEntity> arrow = EntityById(bigArrowEffectId)) {
      MovePosOf(arrow, {PosOf(arrow).x, PosOf(arrow).y, MoveTowards(PosOf(arrow).z, SpawnZ, BigArrowSpeed * delta)});
      if (PosOf(arrow).z < SpawnZ) return;
    }
    // Must come before the planning, since it empties the queue that the planning fills.
    Cancel();
    PrepareArrowRain(king);
    // With no shots planned, Sustain would return early from now on and never end the cast.
    if (pendingShots.empty()) SetCasting(king, false);
  }

  void PrepareArrowRain(Ptr<EcsEntity> king) {
    // Taken once, so all arrows of a rain deal the same damage.
    pendingDamage = SkillDamage(king);
    shotTimer = 0;
    UnitList open = UnitUtility::GetNestEnemyList(king, TeamOf(king), GroupOf(king));
    // With 25 arrows and two enemies, at most 20 are aimed and at least 5 go to open ground.
    for (int left = RoundToInt(arrowCount); left > 0; --left) {
      if (open.empty()) {
        pendingShots.push_back({-1, GetRandomEmptyPos(king)});
        continue;
      }
      const Ptr<EcsEntity> enemy = Random::Pick(open);
      const auto earlier = static_cast<int>(std::ranges::count(pendingShots, enemy->id, &ArrowRainShot::targetEnemy));
      pendingShots.push_back({enemy->id, GetTargetLandingPos(enemy, earlier)});
      // The tenth arrow takes the enemy out of the draw.
      if (earlier + 1 == MaxArrowPerTarget) std::erase(open, enemy);
    }
  }

  /// The arrows at one enemy spread out along a golden spiral.
  static Vec3 GetTargetLandingPos(Ptr<EcsEntity> enemy, int shotIndex) {
    const float angle = static_cast<float>(shotIndex) * 137.5f * kDegToRad;
    // The whole-number division puts three arrows on each ring: shots 0 to 2 at 0.45, shots 3 to 5
    // at 0.63.
    const float radius = static_cast<float>(shotIndex / 3) * 0.18f + 0.45f;
    Vec3 pos = enemy->Has<ColliderComponent>() ? Shooting::BodyPoint(enemy) : PosOf(enemy);
    pos.x += radius * std::cos(angle) * TargetLandingOffsetX + Scatter(TargetLandingJitterX);
    pos.z += radius * std::sin(angle) * TargetLandingOffsetZ + Scatter(TargetLandingJitterZ);
    return pos;
  }

  static Vec3 GetRandomEmptyPos(Ptr<EcsEntity> king) {
    constexpr float kBesideDoors = 1.5f;
    Vec3 pos = PosOf(king);
    if (const std::vector<Vec3> doors = DoorsOf(king); doors.empty()) {
      pos.x += Scatter(RandomAreaHalfWidth);
    } else {
      // Doors at x -3, 0 and 3 give a range from -4.5 to 4.5. Both this and the search for the
      // largest z need at least one door.
      const auto [left, right] = std::ranges::minmax(doors, {}, [](Vec3 door) { return door.x; });
      pos.x = Random::Range(left.x - kBesideDoors, right.x + kBesideDoors);
      pos.z = std::ranges::max(doors, {}, [](Vec3 door) { return door.z; }).z;
    }
    pos.z += Random::Range(RandomAreaForwardMin, RandomAreaForwardMax);
    return pos;
  }

  static float Scatter(float most) { return Random::Range(-most, most); }

  void CreateArrow(Ptr<EcsEntity> king, const ArrowRainShot& shot) {
    const Vec3 start(shot.landingPos.x + Scatter(SpawnXScatter), shot.landingPos.y, SpawnZ);
    const Ptr<EcsEntity> arrow = CreatBullet(arrowBulletPrefab, king, pendingDamage, start, true);
    ShotOf(arrow)->speed = DefaultArrowSpeed;
    ShotOf(arrow)->trajectoryType = Trajectory::kStraight;
    Shooting::AddHitBuffs(arrow, BuildHitAddBuffInfo());
    if (shot.targetEnemy == -1) {
      Skills::SendToPoint(arrow, shot.landingPos, false);
      ShotOf(arrow)->dir = {0, 0, -1};
      Skills::SetAngles(arrow, {0, 180, 0});
      return;
    }
    Shooting::LockOn(arrow, shot.targetEnemy);
    const Ptr<BulletMoveToTargetComponent> flight = arrow->Get<BulletMoveToTargetComponent>();
    flight->trajectoryType = Trajectory::kStraight;
    // While the enemy lives, the planned point shapes just the arrow's start. If he is gone, the
    // arrow flies to that point instead.
    if (!EntityById(shot.targetEnemy)) flight->targetPos = shot.landingPos;
  }

  std::string BuildHitAddBuffInfo() const {
    // Until Level2 is learned both values are 0, and the arrows carry no status.
    if (vertigoChance <= 0 || vertigoTime <= 0) return "";
    return Shooting::Status("Vertigo", {vertigoTime}) + "-" + ToDecimals(vertigoChance, 3);
  }

  float& arrowCount = f3;
  float vertigoChance = 0, vertigoTime = 0;
  std::string bigArrowPrefab = PrefabName::Kings_11002_SkillStar1;
  std::string arrowBulletPrefab = PrefabName::Kings_11002_SkillBullet;

  bool waitingBigArrow = false;
  int bigArrowEffectId = -1;
  std::deque<ArrowRainShot> pendingShots;
  float pendingDamage = 0;
  float shotTimer = 0;
};
REGISTER_BUFF(Buff_KingArrowRain);
