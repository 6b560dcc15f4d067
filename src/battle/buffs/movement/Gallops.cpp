// Skills that gather force while their carrier walks.
#include "battle/buffs/movement/Rush.h"
#include "ecs/components/FollowComponent.h"
#include "kernel/Debuger.h"

/// Spurs its carrier on whenever his target comes near, and makes the first blow a heavy one.
class Buff_RushDamage : public Sprint {
 public:
  static constexpr char BuffName[] = "RushDamage";

  void BuffUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, float) override {
    const Ptr<EcsEntity> target = Shooting::TargetOf(owner);
    const bool isNear = target && Distance(PosOf(target), PosOf(owner)) <= triggerDistance;
    if (phase == Phase::Idle && isNear) Charge(owner);
    if (phase == Phase::Charged && !IsLiving(target)) GiveUp(owner);
    // Spent leads back to Idle only when there is a target beyond triggerDistance, so a carrier
    // who stays in close combat gets no second charge. With a triggerDistance of 4, he charges at
    // 4 or less, strikes, and is ready again once the gap has grown past 4.
    if (phase == Phase::Spent && target && !isNear) phase = Phase::Idle;

    TurnTrail(owner);
    if (const auto trail = world->Get<Render3DComponent>(effectId)) trail->render = BodyOf(owner)->vec != Vec3();
  }

  void BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> upgrade) override {
    if (upgrade->buffName == "Level1") level1 = true;
  }

  void ResetBulletName(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> firingBuff) override {
    // This only reads the phase; OnCreatNewBullet spends the charge, so the name has to be swapped
    // while the charge still stands.
    if (phase == Phase::Charged && level1) firingBuff->bulletPrefabName = PrefabName::Base_MyUnits_10007_TuciBullet;
  }

  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase>, Ptr<EcsEntity> bullet) override {
    if (phase != Phase::Charged) return;
    // Spending the phase first lets a single bullet profit from each charge. A strikePercent of
    // 150 multiplies its damage by 1.5.
    ReinIn(owner, Phase::Spent);
    ShotOf(bullet)->dmg *= strikePercent * 0.01f;
    if (level1) ShotOf(bullet)->onlyHitTargetID = -1;
    if (shoveStrength <= 0) return;
    AddShove(bullet, shoveStrength);
    Debuger::Log("Push,1,0.1,10");
  }

 private:
  enum class Phase { Idle, Charged, Spent };

  void Charge(Ptr<EcsEntity> owner) {
    phase = Phase::Charged;
    SpeedUp(owner);
    ShowEffect(PrefabName::Base_MyUnits_10007_SpeedUpEffect, owner);
    // The template doubles as the opening rush's feeler; here it is only to be seen.
    if (const Ptr<EcsEntity> trail = EntityById(effectId); trail && ShotOf(trail)) trail->Remove<BulletComponent>();
    ReadyStrike(owner);
    Skills::SetWalkClip(owner, "Rush");
  }

  void GiveUp(Ptr<EcsEntity> owner) {
    // Idle and not Spent: no blow was struck, so the next target that is near can set off a new
    // charge at once.
    ReinIn(owner, Phase::Idle);
    AnimatorOf(owner)->unitSpeedScale = 1;
    owner->Get<AIComponent>()->followTarget = -1;
  }

  void ReinIn(Ptr<EcsEntity> owner, Phase next) {
    phase = next;
    SlowDown(owner);
    Skills::SetWalkClip(owner, "Run");
  }

  const float &triggerDistance = f1, &strikePercent = f3, &shoveStrength = f4;
  Phase phase = Phase::Idle;
  bool level1 = false;  ///< The blow strikes all in its way.
};
REGISTER_BUFF(Buff_RushDamage);

/// Its carrier speeds up as long as he walks, and strikes hard from a full gallop.
class Buff_RapidDamage : public BuffBase {
 public:
  static constexpr char BuffName[] = "RapidDamage";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> newBuff) override {
    CopyNumbers(newBuff, 4);
    ShowPart(owner, kDust, false);
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    UnitComponent& unit = *UnitOf(owner);
    TurnDust(owner);
    // Halting takes the speed bonus away but leaves isCharged set, so the blow that follows the
    // stop still gets its force.
    if (!IsWalking(owner)) return SetGait(owner, 0, "Run");
    if (isCharged) return;
    // With a fullBonus of 1 and rampSeconds of 2, a step of 0.5 seconds adds 0.25. The test below
    // reads the unit's whole speedScale, so shares from elsewhere count towards the gallop too;
    // SetGait then brings this buff's share to exactly fullBonus.
    SetBonus(unit, rampSeconds > 0 ? bonus + fullBonus * delta / rampSeconds : fullBonus);
    if (unit.speedScale < fullBonus) return;
    isCharged = true;
    SetGait(owner, fullBonus, "Rush");
    Shooting::ShowClip(owner, "Rush");
  }

  // Recalculated stats are taken to hold no share of this buff any more, so the record is dropped
  // without a subtraction. Otherwise the next SetBonus would take off speed that is no longer
  // there.
  void OnStatsRecalculated(Ptr<EcsEntity>) override { bonus = 0; }

  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase>, Ptr<EcsEntity> bullet) override {
    // The bullet's damage is replaced and not scaled: a strikeFactor of 3 with an atk of 50 gives
    // 150, whatever it was before.
    if (std::exchange(isCharged, false)) ShotOf(bullet)->dmg = strikeFactor * UnitOf(owner)->atk;
  }

 private:
  static constexpr char kDust[] = "SpeedUpEffect/effect";

  // Walking is told by the name of the AI's choice, so a new kind of walk has to be added here or
  // it counts as a halt.
  static bool IsWalking(Ptr<EcsEntity> owner) {
    const std::string& choice = owner->Get<AIComponent>()->aiChoose;
    return choice == "AIMoveOutCity" || choice == "AIMoveToTarget" || choice == "AIMoveToTargetLine";
  }

  static void TurnDust(Ptr<EcsEntity> owner) {
    if (const Ptr<Node> dust = Skills::FindPart(owner, "SpeedUpEffect"))
      dust->SetLocalAngles({0, 0, UnitOf(owner)->rotateDir.x < 0 ? 0 : 180});
  }

  void SetGait(Ptr<EcsEntity> owner, float newBonus, std::string_view clip) {
    SetBonus(*UnitOf(owner), newBonus);
    Skills::SetWalkClip(owner, clip);
    ShowPart(owner, kDust, newBonus > 0);
  }

  // Exchanges only this buff's share: going from 0.25 to 0.5 adds 0.25 to speedScale and leaves
  // the shares of others untouched.
  void SetBonus(UnitComponent& unit, float newBonus) { unit.speedScale += newBonus - std::exchange(bonus, newBonus); }

  const float &rampSeconds = f1, &fullBonus = f2, &strikeFactor = f3;
  float bonus = 0;  ///< Its part of the unit's `speedScale`.
  bool isCharged = false;
};
REGISTER_BUFF(Buff_RapidDamage);

/// Every few paces, its carrier's tread sends out a shockwave.
class Buff_MoveShockwave : public BuffBase {
 public:
  static constexpr char BuffName[] = "MoveShockwave";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> newBuff) override {
    if (newBuff) buffKeepTime = newBuff->buffKeepTime;
    CopyNumbers(newBuff, 3);
    lastPos.reset();
    walked = 0;
    untilTrail = kTrailSeconds;
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    // Without a last position the distance is 0, so the first step after BuffInit measures no walk
    // from an old place.
    const float moved = Distance(lastPos.value_or(PosOf(owner)), PosOf(owner));
    lastPos = PosOf(owner);
    if (stride <= 0 || moved == 0) return;
    if (Shooting::RunsOut(untilTrail, delta)) LeaveTrail(owner);
    if ((walked += moved) < stride) return;
    // The excess carries over: with a stride of 2 and steps of 0.75, the third step reaches 2.25,
    // sends a wave and keeps 0.25. One step sends one wave at most.
    walked -= stride;
    SendShockwave(owner);
  }

 private:
  static constexpr float kTrailSeconds = 0.5f;

  void LeaveTrail(Ptr<EcsEntity> owner) {
    untilTrail = kTrailSeconds;
    GameEnetityFactory::CreatFollowEffect(Shooting::HasFourStars(owner) ? fourStarTrail : trail, owner, true);
  }

  void SendShockwave(Ptr<EcsEntity> owner) {
    const float damage = Shooting::AttackShare(owner, damagePercent);
    if (damage <= 0) return;
    const auto wave = CreatBullet(PrefabName::Base_MyUnits_10017_ShockwaveBullet, owner, damage, PosOf(owner), true);
    Skills::Pierce(wave);
    wave->GetOrAdd<FollowComponent>()->followTarget = owner->id;
  }

  const float &stride = f1, &damagePercent = f3;
  const std::string &trail = f8, &fourStarTrail = f9;
  std::optional<Vec3> lastPos;
  float walked = 0;
  float untilTrail = 0;
};
REGISTER_BUFF(Buff_MoveShockwave);
