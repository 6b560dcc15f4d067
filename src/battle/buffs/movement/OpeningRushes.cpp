// The charges with which riders enter the fight, and the flurry that may follow one.
#include "battle/ai/endless/InftUtility.h"
#include "battle/buffs/movement/Rush.h"
#include "battle/combat/gates/ManpowerSystem.h"
#include "ecs/components/ManpowerComponent.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "kernel/MyTime.h"

/// A flurry of thrusts at the end of a curved rush. Its carrier makes no other attack before it.
class Buff_MoreStrike : public BuffBase {
 public:
  static constexpr char BuffName[] = "MoreStrike";

  // Buff_RushCurve calls this when its rush is over. Until then the phase is Idle, and the buff
  // does no more than hold the ban on action buffs.
  void Arm() { phase = Phase::Closing; }

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> newBuff) override {
    // Only an init without a newBuff sets the ban. One that brings new numbers leaves it alone, so
    // a carrier whose flurry is over is not banned again.
    if (!newBuff) owner->Get<BuffComponent>()->banActionBuff = true;
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    if (phase == Phase::Closing) CloseIn(owner);
    if (phase != Phase::Striking) return;
    if ((sinceStrike += delta) > kStrikeSeconds) Strike(owner);
    // Ends the flurry in the same step as its last thrust. With strikes at 5 and a little over 0.2
    // seconds for each, it lasts about a second.
    if (struck >= strikes) Stop(owner);
  }

  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    if (phase == Phase::Striking) Stop(owner);
    // Lifted in every phase, as the ban stands from BuffInit on and Stop may never have run.
    owner->Get<BuffComponent>()->banActionBuff = false;
  }

 private:
  enum class Phase { Idle, Closing, Striking };
  static constexpr float kStrikeSeconds = 0.2f;
  static constexpr float kFanDegrees = 40;

  void CloseIn(Ptr<EcsEntity> owner) {
    const Ptr<EcsEntity> enemy = Skills::NearestEnemy(owner);
    // Without an enemy the phase stays Closing, and the search is repeated in the next step.
    if (!enemy) return;
    UnitComponent& unit = *UnitOf(owner);
    // The direction is kept in the buff as well, because unit.dir is cleared on arrival. The
    // thrusts go that way even if the enemy moves on.
    unit.dir = dir = Skills::GroundDirection(PosOf(owner), PosOf(enemy));
    if (Distance(PosOf(owner), PosOf(enemy)) > reach) return;

    phase = Phase::Striking;
    unit.dir = BodyOf(owner)->vec = {};
    actions.Take(owner);
    Shooting::BeginActing(owner, "Attack");
    AnimatorOf(owner)->oldClip.clear();
    AnimatorOf(owner)->unitSpeedScale = strikes;
  }

  void Strike(Ptr<EcsEntity> owner) {
    const float damage = Shooting::AttackShare(owner, struck == strikes ? extraStrikePercent : strikePercent);
    sinceStrike = 0;
    ++struck;
    const Ptr<EcsEntity> thrust = CreatBullet(Shooting::HasFourStars(owner) ? PrefabName::Base_MyUnits_10007_TuciBullet2
                                                                            : PrefabName::Base_MyUnits_10007_TuciBullet,
                                              owner, damage, Shooting::BodyPoint(owner), true);
    ShotOf(thrust)->ismelee = UnitOf(owner)->isMelee;
    ShotOf(thrust)->dir = dir;
    // Spreads the thrusts over the fan: a roll of 0 turns one by -20 degrees, 0.5 by none, and 1
    // by 20.
    Shooting::SetYaw(thrust, YawOf(dir) + (GameCore::Random() - 0.5f) * kFanDegrees);
  }

  void Stop(Ptr<EcsEntity> owner) {
    phase = Phase::Idle;
    AnimatorOf(owner)->unitSpeedScale = 1;
    Shooting::EndActing(owner);
    owner->Get<BuffComponent>()->banActionBuff = false;
    actions.Release(owner);
  }

  const float &reach = f1, &extraStrikePercent = f2, &strikePercent = f3, &strikes = f4;
  Phase phase = Phase::Idle;
  Vec3 dir{};
  float sinceStrike = 0;
  float struck = 0;
  CounterHold actions{&UnitComponent::banAction};
};
REGISTER_BUFF(Buff_MoreStrike);

/// A run to the gate, and then a dash out of it along a curve.
class Buff_RushCurve : public Rush {
 public:
  static constexpr char BuffName[] = "RushCurve";

 private:
  static constexpr float kSideStep = 2;
  static constexpr float kLongestDash = 0.8f;

  static Vec3 GatePoint(Ptr<EcsEntity> owner) { return owner->Get<AIComponent>()->inCityTargetPos; }
  static bool IsPlayers(Ptr<EcsEntity> owner) { return TeamOf(owner) == TeamComponent::kPlayer; }
  /// Enemies have no castle to leave.
  static Vec3 DashStart(Ptr<EcsEntity> owner) { return IsPlayers(owner) ? GatePoint(owner) : PosOf(owner); }
  bool IsDashing() const { return legs > 1; }

  bool IsReady(Ptr<EcsEntity> owner) override { return !IsUnmanned(*owner); }

  void BeginLeg(Ptr<EcsEntity> owner) override {
    // The first leg is the run to the gate, the second the dash. IsDashing rests on this count, so
    // it has to rise before anything asks.
    ++legs;
    if (IsDashing()) {
      PlanDash(owner);
    } else {
      // Settled on the first leg for the dash to come; SwervesLeft reads it only for a player's
      // unit at the middle gate.
      isGateLeft = (MyTime::SystemTime() - GameKnowledgeData::battleStatTime) % 2 != 0;
    }
    StartTrail(owner, Shooting::HasFourStars(owner) ? PrefabName::Base_MyUnits_10007_SpeedUpEffect2
                                                    : PrefabName::Base_MyUnits_10007_SpeedUpEffect);
  }

  void PlanDash(Ptr<EcsEntity> owner) {
    GameCore::Random();  // The battle's later rolls depend on these two being drawn.
    GameCore::Random();
    rushOutCityStartPos = DashStart(owner);
    const Vec3 way(SwervesLeft(owner) ? -kSideStep : kSideStep, 0, Skills::Forward(owner) * dashLength);
    // The end is measured from where the carrier stands and then limited to his lane, so the dash
    // can be shorter or straighter than the side step and dashLength say.
    targetPos = InftUtility::GetPosByTrackLimit(PosOf(owner) + way, GroupOf(owner));
    AnimatorOf(owner)->unitSpeedScale = 2;
  }

  /// Towards the middle of the field; from the middle gate, either way.
  bool SwervesLeft(Ptr<EcsEntity> owner) const {
    // A gate at x 3 gives a swerve to the left and one at x -3 a swerve to the right, both towards
    // x 0.
    if (GatePoint(owner).x != 0) return GatePoint(owner).x > 0;
    return IsPlayers(owner) ? isGateLeft : GameCore::Random() <= 0.5f;
  }

  void Move(Ptr<EcsEntity> owner, float delta) override {
    UnitComponent& unit = *UnitOf(owner);
    if (IsDashing()) runhTime += delta;
    // For an enemy this is his own position, so his first leg is over in the step in which it
    // begins.
    if (!IsDashing()) targetPos = DashStart(owner);
    // The point on the curve is chased at no more than the unit's speed. As the curve is longer
    // than the straight way that sets the progress, he can trail behind the point.
    const Vec3& pos = MovePosOf(
        owner, MoveTowards(PosOf(owner), IsDashing() ? PointOnCurve(unit.speed) : targetPos, unit.speed * delta));
    const Vec3 heading = Normalized(targetPos - pos);
    unit.rotateDir = {heading.x, unit.rotateDir.y, heading.z};
    TurnTrail(owner);

    // Tested on both legs, so a TransferLine buff ends the rush even on the way to the gate.
    if (BuffUtility::GetBuff(owner, "TransferLine")) return Finish(owner);
    if (!IsDashing()) {
      if (pos == targetPos) LeaveCastle(owner);
    } else if (Distance(pos, targetPos) <= BodyOf(owner)->GetFinalRadius() || runhTime >= kLongestDash) {
      Finish(owner);
    }
  }

  /// A quadratic curve, bowed by about a third of its length.
  Vec3 PointOnCurve(float speed) const {
    const Vec3 start = rushOutCityStartPos;
    const Vec3 way = targetPos - start;
    // At right angles to the way: for a way of (-2, 0, 6) this is (3, 0, 1) before it is
    // normalized, and -2 * 3 + 6 * 1 = 0.
    const Vec3 side = Normalized(Vec3(way.x == 0 ? 0 : -way.z / way.x, 0, 1));
    // For that way, 6.32 long, the control point lies 0.3 * 6.32 + 0.05, or about 1.95, off the
    // middle. The curve itself bends half as far, about 0.97.
    const Vec3 control = start + way / 2.0f + Clamp(0.3f * Length(way) + 0.05f, 0.01f, 20) * side;
    // The share of the straight way covered at this speed: a way of 6 at speed 10 takes 0.6
    // seconds, so 0.3 seconds give 0.5.
    const float progress = runhTime / (Length(way) / speed);
    return Lerp(Lerp(start, control, progress), Lerp(control, targetPos, progress), progress);
  }

  void AfterRush(Ptr<EcsEntity> owner) override {
    if (const Ptr<Buff_MoreStrike> flurry = BuffOf<Buff_MoreStrike>(owner)) flurry->Arm();
    AnimatorOf(owner)->unitSpeedScale = 1;
  }

  void BuffDispose(Ptr<EcsWorld> world, Ptr<EcsEntity> owner) override {
    Rush::BuffDispose(world, owner);
    // PlanDash doubled the animator's pace, and a dash that is cut short may not come to
    // AfterRush, which sets it back.
    if (IsDashing()) AnimatorOf(owner)->unitSpeedScale = 1;
  }

  const float& dashLength = f1;
  int legs = 0;
  Vec3 targetPos{}, rushOutCityStartPos{};
  float runhTime = 0;
  bool isGateLeft = false;
};
REGISTER_BUFF(Buff_RushCurve);

/// A dash at the nearest enemy, after which the carrier's first blow is a heavy one that shoves.
class Buff_StraightRush : public Rush {
 public:
  static constexpr char BuffName[] = "StraightRush";

  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>, Ptr<EcsEntity> bullet) override {
    // The charge is taken by the first bullet after the rush, and later ones pass unchanged. A
    // strikePercent of 250 makes its damage 2.5 times as high.
    if (!std::exchange(isCharged, false)) return;
    ShotOf(bullet)->dmg *= strikePercent * 0.01f;
    AddShove(bullet, shoveStrength);
  }

 private:
  static constexpr float kLongestRush = 3;

  struct Goal {
    Vec3 pos;
    float reach = 0;
  };

  bool IsReady(Ptr<EcsEntity> owner) override {
    Ptr<EcsEntity> enemy = Shooting::TargetOf(owner);
    if (!enemy || IsUnmanned(*owner)) return false;
    if (GameKnowledgeData::isInft && owner->Has<ManpowerComponent>()) enemy = NearestInLane(owner);
    // Remembered as the goal for a carrier outside a lane, should no enemy be found once he is
    // under way.
    if (enemy) emenyPos = PosOf(enemy);
    return enemy != nullptr;
  }

  static Ptr<EcsEntity> NearestInLane(Ptr<EcsEntity> owner) {
    const bool hasLane = owner->Get<TeamComponent>()->InTrack();
    // A carrier without a lane asks for the one he would go to, so the search still covers a
    // single lane.
    const int lane = hasLane ? GroupOf(owner) : InftUtility::HeroWillToTrack(owner, nullptr, nullptr);
    return UnitUtility::GetNestEnemy(owner, TeamOf(owner), lane);
  }

  void BeginLeg(Ptr<EcsEntity> owner) override {
    const Ptr<Node> trail =
        PictureOf(StartTrail(owner, Shooting::HasFourStars(owner) ? PrefabName::Base_MyUnits_10010_SpeedUpEffect2
                                                                  : PrefabName::Base_MyUnits_10010_SpeedUpEffect));
    if (!trail || trail->ChildCount() < 2) return;
    trail->Child(0)->SetActive(TeamOf(owner) == TeamComponent::kPlayer);
    trail->Child(1)->SetActive(TeamOf(owner) != TeamComponent::kPlayer);
  }

  Goal InFrontOfEnemy(Ptr<EcsEntity> owner) const {
    // One unit before the enemy, seen from the carrier: with a forward of 1, an enemy at z 8 gives
    // a goal at z 7.
    const Vec3 shortOf(0, 0, -Skills::Forward(owner));
    const Ptr<EcsEntity> enemy = Skills::NearestEnemy(owner);
    if (enemy) return {PosOf(enemy) + shortOf, BodyOf(enemy) ? BodyOf(enemy)->radius : 0};
    return {(owner->Get<TeamComponent>()->InTrack() ? PosOf(owner) : emenyPos) + shortOf};
  }

  void Move(Ptr<EcsEntity> owner, float delta) override {
    const AIComponent& ai = *owner->Get<AIComponent>();
    FRigidComponent& body = *BodyOf(owner);
    // Worked out anew in each step, so the dash follows an enemy that moves. While moveOutCity is
    // set, the gate comes first.
    const Goal goal = ai.moveOutCity ? Goal{ai.inCityTargetPos} : InFrontOfEnemy(owner);
    MovePosOf(owner, MoveTowards(PosOf(owner), goal.pos, UnitOf(owner)->speed * delta));
    body.vec.x = body.vec.z = 0;
    rushTime += delta;

    // Measured between the edges of the bodies: with a reach of 0.5 and an own radius of 0.4, he
    // has arrived at 0.9 from the goal.
    const bool hasArrived = Distance(PosOf(owner), goal.pos) <= goal.reach + body.radius;
    if (hasArrived && ai.moveOutCity) return LeaveCastle(owner);
    // The time of the run to the gate counts too, so the limit can end the rush before he has left
    // the castle.
    if (hasArrived || rushTime >= kLongestRush) Finish(owner);
  }

  void AfterRush(Ptr<EcsEntity> owner) override {
    ReadyStrike(owner);
    isCharged = true;
  }

  const float &strikePercent = f4, &shoveStrength = f5;
  Vec3 emenyPos{};
  float rushTime = 0;  ///< Over all legs.
  bool isCharged = false;
};
REGISTER_BUFF(Buff_StraightRush);
