// Attacks that a hero makes beside his standard one.
#include "battle/buffs/SkillKit.h"

/// Its carrier walks in with a missile, and throws it at the farthest enemy in range.
class Buff_FarthestThrow : public BuffBase {
 public:
  static constexpr char BuffName[] = "FarthestThrow";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>) override {
    // Falls through for a finished throw, so a renewed buff makes its carrier walk in and throw
    // again.
    if (phase == Phase::Throwing) return;  // The throw has to free its carrier first.
    phase = Phase::Carrying;
    untilThrow = delay;
  }

  // Goes through the phases in order: Carrying until an enemy is in range, Aiming while the delay
  // runs, Throwing during the wind-up, then Done. Once Aiming has begun the delay goes on even if
  // the enemy steps out of range.
  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    if (phase == Phase::Done) return;
    // Set before WindUp is called, because Release, at the end of the wind-up, puts the usual
    // clips back and must have the last word.
    SetGait(owner, "Idle2", "Run2");
    if (phase == Phase::Throwing) return WindUp(owner, delta);
    if (phase == Phase::Carrying && !InRange(owner).empty()) phase = Phase::Aiming;
    if (phase == Phase::Aiming && Shooting::RunsOut(untilThrow, delta)) Aim(owner);
  }

  /// A throw that is cut short frees its carrier.
  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    // Aim takes the holds on the carrier and Release gives them back, so only a carrier in the
    // Throwing phase has something to be freed from.
    if (phase == Phase::Throwing) Release(owner);
  }

 private:
  enum class Phase { Carrying, Aiming, Throwing, Done };
  static constexpr float kWindUpSeconds = 0.317f;

  static void SetGait(Ptr<EcsEntity> owner, std::string_view idle, std::string_view walk) {
    Skills::SetIdleClip(owner, idle);
    Skills::SetWalkClip(owner, walk);
  }

  UnitList InRange(Ptr<EcsEntity> owner) const {
    return Shooting::EnemiesWithin(owner, Shooting::HasFourStars(owner) ? fourStarRange : range);
  }

  void Aim(Ptr<EcsEntity> owner) {
    const UnitList enemies = InRange(owner);
    // The phase stays Aiming, so a later frame can try again.
    if (enemies.empty()) return;
    phase = Phase::Throwing;
    // Takes the last in the list as the farthest, which holds only while EnemiesWithin sorts from
    // near to far.
    targetId = enemies.back()->id;
    pos = PosOf(owner);
    // The same timer now measures the wind-up, as the delay is over.
    untilThrow = kWindUpSeconds;
    // From here on the AI and the unit's actions are held. Release undoes both, so each way out of
    // Throwing has to pass through it.
    owner->Get<AIComponent>()->ban = true;
    actions.Take(owner);
    Shooting::BeginActing(owner, "Skill1");
  }

  void WindUp(Ptr<EcsEntity> owner, float delta) {
    // Pins the carrier to the place where he aimed, whatever else moves him during the wind-up.
    MovePosOf(owner, pos);
    if (!Shooting::RunsOut(untilThrow, delta)) return;
    // Sets the phase to Done before the missile exists, so a BuffDispose that comes later does not
    // release the carrier twice.
    Release(owner);
    Throw(owner);
  }

  void Release(Ptr<EcsEntity> owner) {
    phase = Phase::Done;
    owner->Get<AIComponent>()->ban = false;
    actions.Release(owner);
    Shooting::EndActing(owner);
    SetGait(owner, "Idle", "Run");
  }

  void Throw(Ptr<EcsEntity> owner) {
    const Ptr<EcsEntity> missile =
        CreatBullet(PrefabName::Base_MyUnits_10014_SkillBullet2, owner, Shooting::AttackShare(owner, damagePercent),
                    Shooting::BodyPoint(owner), true);
    BulletComponent& shot = *ShotOf(missile);
    shot.ismelee = false;
    shot.trajectoryType = Trajectory::kArc;
    // The missile is sent toward the chosen enemy, but he is not made the only one it can hit.
    shot.onlyHitTargetID = -1;
    Shooting::SendTo(missile, targetId);
    // Announces the missile so that other buffs can react to it, as for any new shot.
    BuffUtility::TriggerOnCreatNewBullet(owner, this, missile);
    BuffUtility::AddBuffToTarget(missile, "BulletSizeGradual", true, kPermanent);
  }

  // Names for this buff's own numbers; being references, they follow later changes to f1 to f4.
  const float &damagePercent = f1, &range = f2, &delay = f3, &fourStarRange = f4;
  Phase phase = Phase::Carrying;
  float untilThrow = 0;
  int targetId = -1;
  Vec3 pos{};
  CounterHold actions{&UnitComponent::banAction};
};
REGISTER_BUFF(Buff_FarthestThrow);

/// All who carry it loose a row of three arrows together, every few seconds.
class Buff_ShotRowArrow : public BuffBase {
 public:
  static constexpr char BuffName[] = "ShotRowArrow";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> newBuff) override {
    CopyNumbers(newBuff, 4);
    // The cooldown is registered under the owner's id and the buff's name, which BuffDispose must
    // use again to remove it.
    BuffUtility::InitBuffUnifCdData(owner->id, BuffName, kPeriod);
    // Starts full, so the first row waits a whole period.
    unifyCD = kPeriod;
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float) override {
    // Nothing in this class counts `unifyCD` down; it is only read and refilled here.
    if (unifyCD > 0) return;
    const UnitList enemies = Shooting::EnemiesWithin(owner, UnitOf(owner)->shotRange);
    // Leaves the cooldown at zero, so the row is loosed as soon as an enemy comes into range.
    if (enemies.empty()) return;
    unifyCD = kPeriod;
    const Vec3 direction = Normalized(PosOf(enemies.front()) - PosOf(owner));
    // For an x other than 0 this is at right angles to the shot on the ground. A direction of
    // (0.6, 0, 0.8) gives (-1.33, 0, 1), which normalizes to (-0.8, 0, 0.6).
    const Vec3 side = Normalized(Vec3(direction.x == 0 ? 0 : -direction.z / direction.x, 0, 1));
    // The middle arrow first, then one 1.5 to each side. All share one direction, so they fly
    // parallel and do not meet at the enemy.
    for (const float offset : {0.0f, -kSpacing, kSpacing}) Loose(owner, PosOf(owner) + side * offset, direction);
    Shooting::ReplayAttack(owner);
  }

  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    BuffUtility::DisposeBuffUnifCdData(owner->id, BuffName);
  }

 private:
  static constexpr float kPeriod = 3;
  static constexpr float kSpacing = 1.5f;

  // A template named in the buff's data takes precedence over the choice by stars.
  std::string_view ArrowOf(Ptr<EcsEntity> owner) const {
    if (!arrowTemplate.empty()) return arrowTemplate;
    return Shooting::HasFourStars(owner) ? PrefabName::Base_MyUnits_10009_SkillBullet2
                                         : PrefabName::Base_MyUnits_10009_SkillBullet;
  }

  void Loose(Ptr<EcsEntity> owner, Vec3 from, Vec3 direction) {
    const Ptr<EcsEntity> arrow = CreatBullet(ArrowOf(owner), owner, UnitOf(owner)->atk, from, true);
    BulletComponent& shot = *ShotOf(arrow);
    shot.ismelee = UnitOf(owner)->isMelee;
    shot.onlyHitTargetID = -1;
    shot.dir = direction;
    // Percent to fraction: 25 becomes 0.25. The size below works alike, where 20 makes the arrow
    // 1.2 times as large.
    shot.crit = critPercent * 0.01f;
    ResizeOf(arrow, ScaleOf(arrow) * (1 + sizePercent * 0.01f));
    // No enemy's id is given, so the arrow depends on the `dir` set above; it has no unit to
    // follow.
    Shooting::SendTo(arrow, -1);
    BuffUtility::TriggerOnCreatNewBullet(owner, this, arrow);
  }

  const float &sizePercent = f3, &critPercent = f4;
  const std::string& arrowTemplate = f8;
};
REGISTER_BUFF(Buff_ShotRowArrow);

/// Repeats each shot a moment later; of several in quick succession, only the last.
class Buff_ChanceCombo : public BuffBase {
 public:
  static constexpr char BuffName[] = "ChanceCombo";

  // Notes the damage and restarts the timer, overwriting what an earlier shot left. Shots at 0 and
  // 0.1 seconds give one repeat, at about 0.25, with the damage of the second.
  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>, Ptr<EcsEntity> bullet) override {
    GameCore::Random();  // It never fails, but the battle's later rolls depend on this one being drawn.
    // Without this check a repeat reported back to this buff would be repeated in turn, without
    // end.
    if (bullet->id == lastRepeatId) return;
    owedDamage = ShotOf(bullet)->dmg;
    untilRepeat = kRepeatSeconds;
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    // A timer at or below zero means that no repeat is owed, which is also its state before the
    // first shot.
    if (untilRepeat <= 0 || !Shooting::RunsOut(untilRepeat, delta)) return;
    const Ptr<EcsEntity> enemy = Skills::NearestEnemy(owner);
    // The timer has run out by now, so with no enemy the repeat is dropped, not postponed.
    if (!enemy) return;
    const auto repeat = CreatBullet(PrefabName::Base_MyUnits_10003_Hero3Bullet2, owner, owedDamage, PosOf(owner), true);
    Shooting::SendTo(repeat, enemy->id);
    // Must be noted before the announcement on the next line, or OnCreatNewBullet could not
    // recognize the repeat.
    lastRepeatId = repeat->id;
    BuffUtility::TriggerOnCreatNewBullet(owner, this, repeat);
  }

 private:
  static constexpr float kRepeatSeconds = 0.15f;

  float untilRepeat = 0;
  float owedDamage = 0;
  int lastRepeatId = -1;
};
REGISTER_BUFF(Buff_ChanceCombo);

/// An action that strikes all around its carrier, and may stun.
class Buff_Stomp : public BuffBase {
 public:
  static constexpr char BuffName[] = "Stomp";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> newBuff) override {
    // Only a renewal brings another buff to take the duration from.
    if (newBuff) buffKeepTime = newBuff->buffKeepTime;
    CopyNumbers(newBuff, 5);
    // Has to follow CopyNumbers, since `cooldown` is a reference to f1. A renewal starts the wait
    // anew.
    untilReady = cooldown;
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity>, float delta) override {
    // A cooldown of zero or less never readies the action. The timer is advanced before
    // `isActionReady` is tested, so the next cooldown already runs while a ready action waits for
    // its turn.
    if (cooldown <= 0 || !Shooting::RunsOut(untilReady, delta) || isActionReady) return;
    untilReady = cooldown;
    isActionReady = true;
  }

  // Clears what the last run left; otherwise `firedInThisAction` would suppress the next stomp.
  void ActionInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    isActionReady = firedInThisAction = false;
    actionTime = 0;
    Shooting::BeginActing(owner, "Skill2");
    AnimatorOf(owner)->oldClip.clear();
  }

  // Returns true when the action is over, also if the owner has no unit component. The strike is
  // tested before the end, so one long frame from 0.7 to 1.2 seconds still stomps before it
  // finishes.
  bool ActionUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    if (!UnitOf(owner)) return true;
    actionTime += delta;
    if (actionTime >= kStompFireTime && !std::exchange(firedInThisAction, true)) Stomp(owner);
    return actionTime >= kStompEndTime;
  }

  void ActionEnd(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override { Shooting::EndActing(owner); }

 private:
  static constexpr float kStompFireTime = 0.8f;
  static constexpr float kStompEndTime = 1.167f;

  void Stomp(Ptr<EcsEntity> owner) {
    const bool fourStars = Shooting::HasFourStars(owner);
    const Ptr<EcsEntity> quake = CreatBullet(fourStars ? fourStarTemplate : quakeTemplate, owner,
                                             Shooting::AttackShare(owner, damagePercent), PosOf(owner), true);
    ShotOf(quake)->keeptime = 0.3f;
    Skills::Pierce(quake);
    // The roll is made once for the whole quake, not for each unit struck. Four stars lengthen the
    // stun but leave its chance alone.
    if (GameCore::Random() < stunPercent * 0.01f)
      Shooting::AddHitBuffs(quake, Shooting::Status("Vertigo", {stunSeconds + (fourStars ? fourStarStunBonus : 0)}));
  }

  const float &cooldown = f1, &damagePercent = f3, &fourStarStunBonus = f5;
  const float &stunPercent = f4, &stunSeconds = f4;  ///< One number serves as both.
  const std::string &quakeTemplate = f8, &fourStarTemplate = f9;
  float untilReady = 0;
  float actionTime = 0;
  bool firedInThisAction = false;
};
REGISTER_BUFF(Buff_Stomp);
