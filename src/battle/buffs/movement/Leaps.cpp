// Skills that carry a unit through the air, once.
#include "battle/board/MapUtility.h"
#include "battle/buffs/TimedStatus.h"
#include "battle/combat/physics/PhyUtility.h"
#include "ecs/components/WallComponent.h"
#include "ecs/progress/GameKnowledgeData.h"

/// Leaps the last stretch to its carrier's target, out of harm's reach.
class Buff_JumpFront : public BuffBase {
 public:
  static constexpr char BuffName[] = "JumpFront";

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    if (phase == Phase::Waiting) LookForLeap(owner);
    // Tested after LookForLeap, so a leap found in this step also starts moving in it.
    if (phase == Phase::Leaping) Leap(owner, delta);
  }

  /// A leap that is cut short lands where it is.
  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    invincibility.Release(owner);
    if (phase == Phase::Leaping) Land(owner);
  }

 private:
  enum class Phase { Waiting, Leaping, Done };
  static constexpr float kSpeed = 10;
  static constexpr float kShortestLeap = 0.6f;
  static constexpr float kLongestInvincibility = 3;

  void LookForLeap(Ptr<EcsEntity> owner) {
    const Ptr<EcsEntity> target = Shooting::TargetOf(owner);
    if (!target || (GameKnowledgeData::isInft && !owner->Get<TeamComponent>()->InTrack())) return;
    Vec3 aim = PosOf(target);
    // A wall is met straight ahead: with the carrier's own x, only the distance along z counts and
    // he does not drift sideways to the wall's centre.
    if (target->Has<WallComponent>()) aim.x = PosOf(owner).x;
    if (Distance(aim, PosOf(owner)) < triggerDistance) TakeOff(owner, aim);
  }

  void TakeOff(Ptr<EcsEntity> owner, Vec3 aim) {
    // Stops one unit before the target, on the side he comes from: for a target at z 8, a carrier
    // at z 2 aims for 7 and one at z 12 for 9. The clamp below keeps the landing on the map.
    const float shortOfAim = aim.z + (aim.z > PosOf(owner).z ? -1.0f : 1.0f);
    const float centre = MapUtility::mapCenterPos.z;
    targetPos = {aim.x, aim.y,
                 Clamp(shortOfAim, centre + PhyUtility::mapSizeYBottom, centre + PhyUtility::mapSizeYTop)};
    phase = Phase::Leaping;
    AnimatorOf(owner)->Play(Shooting::HasFourStars(owner) ? "Jump2" : "Jump", "Idle");
    UnitOf(owner)->isActing = true;
    actions.Take(owner);
    invincibility.Take(owner);
    PlaySound(SoundAssetsEnum::Enemy1Hurt);
  }

  void Leap(Ptr<EcsEntity> owner, float delta) {
    FRigidComponent& body = *BodyOf(owner);
    MovePosOf(owner, MoveTowards(PosOf(owner), targetPos, delta * kSpeed));
    // The position is set by hand, so leftover velocity is cleared and the collider switched off;
    // otherwise physics could push him off his path.
    body.vec.x = body.vec.z = 0;
    body.useCollider = false;
    airTime += delta;

    const bool hasArrived = PosOf(owner) == targetPos;
    // Protection ends on arrival, even if he has yet to land, and after three seconds at the
    // latest, should he not arrive.
    if (hasArrived || airTime >= kLongestInvincibility) invincibility.Release(owner);
    // A short leap still lasts longer than kShortestLeap: four units at speed 10 take 0.4 seconds,
    // and he then waits at the spot until 0.6 are over.
    if (hasArrived && airTime > kShortestLeap) Land(owner);
  }

  void Land(Ptr<EcsEntity> owner) {
    phase = Phase::Done;
    actions.Release(owner);
    UnitOf(owner)->isActing = false;
    BodyOf(owner)->useCollider = true;
  }

  const float& triggerDistance = f1;
  Phase phase = Phase::Waiting;
  Vec3 targetPos{};
  float airTime = 0;
  CounterHold actions{&UnitComponent::banAction};
  CounterHold invincibility{&UnitComponent::invincible};
};
REGISTER_BUFF(Buff_JumpFront);

/// After a delay its carrier shoots up out of sight, and drops behind the enemy.
class Buff_SendBack : public TimedStatus {
 public:
  static constexpr char BuffName[] = "SendBack";

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    // While he is halted neither the wait nor the throw advances, so he hangs where he is and goes
    // on from there.
    if (Skills::IsHalted(owner)) return;
    if (!isThrown && (time += delta) >= delay) TakeOff(owner);
    if (!isThrown) return;

    time += delta;
    // The first half of the duration is for rising, the second for dropping. With a duration of 2,
    // the 15 units up take 0.75 seconds at speed 20, he waits above the landing place until 1, and
    // then drops.
    if (time <= duration * 0.5f) return Rise(owner, delta * kSpeed);
    if (time <= duration) return Drop(owner, delta * kSpeed);
    Land(owner);
  }

 private:
  static constexpr float kHeight = 15;
  static constexpr float kSpeed = 20;

  void Begin(Ptr<EcsEntity> owner) override { actions.Take(owner); }
  void Renew(Ptr<EcsEntity>, const BuffBase&) override { isThrown = false; }
  void End(Ptr<EcsEntity> owner) override { actions.Release(owner); }

  void TakeOff(Ptr<EcsEntity> owner) {
    BodyOf(owner)->useCollider = false;
    Skills::ShowHealthBar(owner, false);
    landing = Skills::LandingBehindEnemies(owner, BuffName);
    top = PosOf(owner) + Vec3(0, kHeight, 0);
    isThrown = true;
    // The same clock served the delay, so it has to start again for the throw.
    time = 0;
  }

  void Rise(Ptr<EcsEntity> owner, float step) const {
    const Vec3 pos = MoveTowards(PosOf(owner), top, step);
    // The sideways move happens in one jump at the top, out of sight. Later steps of the rise find
    // him at that height already and put him back above the landing place.
    MovePosOf(owner, pos.y >= top.y ? Vec3(landing.x, top.y, landing.z) : pos);
  }

  void Drop(Ptr<EcsEntity> owner, float step) const {
    // Takes x and z from the landing place in each step, so the drop is right even if the rise
    // ended before he reached the top.
    MovePosOf(owner, MoveTowards(Vec3(landing.x, PosOf(owner).y, landing.z), landing, step));
    Shooting::Face(owner, Shooting::TargetOf(owner));
    BodyOf(owner)->useCollider = true;
  }

  void Land(Ptr<EcsEntity> owner) {
    Skills::ShowHealthBar(owner, true);
    // Sets the exact place, since a short duration may leave the drop unfinished.
    MovePosOf(owner, landing);
    useDesdtory = true;
  }

  const float &delay = f1, &duration = f2;
  bool isThrown = false;
  float time = 0;  ///< Of the wait, and then of the throw.
  Vec3 top{}, landing{};
  CounterHold actions{&UnitComponent::banAction};
};
REGISTER_BUFF(Buff_SendBack);

/// Its carrier is shot in an arc behind the enemy: from the cannon whose entity id is in t4, if there is one.
class Buff_HumanCannons : public BuffBase {
 public:
  static constexpr char BuffName[] = "HumanCannons";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase>) override {
    actions.Take(owner);
    phase = Phase::Arriving;
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    if (Skills::IsHalted(owner)) {
      if (TeamOf(owner) == TeamComponent::kPlayer) Pose(owner, "Ready", "Walk");
      return;
    }
    // The phases are tested in order and without else, so one step can pass through several:
    // loading also starts the fuse, and the shot already moves him.
    if (phase == Phase::Arriving) Load(owner);
    if (phase == Phase::Loaded) BurnFuse(owner, delta);
    if (phase == Phase::Flying) Fly(owner, delta);
  }

  /// A flight that is cut short comes down where it is.
  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    // Only a flight has changed the collider, pitch, health bar and invincibility, so only then is
    // the full landing needed. Before it, the ban on actions is all there is to undo.
    if (phase == Phase::Flying) return Land(owner, {PosOf(owner).x, endPos.y, PosOf(owner).z});
    actions.Release(owner);
  }

 private:
  enum class Phase { Arriving, Loaded, Flying, Done };
  static constexpr float kFuseSeconds = 4;
  static constexpr float kGravity = 9.81f;
  static constexpr float kMaxHeight = 5;
  static constexpr float kFlightPace = 1.5f;
  static constexpr float kFlightPitch = 40;

  // Looked up anew at each use, because the cannon is an entity of its own and may vanish before
  // its carrier is shot. Callers must cope with null; he then flies without one.
  Ptr<EcsEntity> Cannon() const { return t4 > 0 ? EntityById(ToInt(t4)) : nullptr; }
  static float& PitchOf(Ptr<EcsEntity> owner) { return owner->Get<TransformComponent>()->eulerAngles.x; }

  static void Pose(Ptr<EcsEntity> owner, std::string_view idle, std::string_view walk) {
    Skills::SetIdleClip(owner, idle);
    Skills::SetWalkClip(owner, walk);
    Skills::PlayIdle(owner);
  }

  void Load(Ptr<EcsEntity> owner) {
    phase = Phase::Loaded;
    Pose(owner, "Ready1", "Walk1");
    if (!Cannon()) return;
    ResizeOf(Cannon(), ScaleOf(owner));
    Skills::PlayClip(Skills::FindPart(Cannon(), "Root"), "ShotCannonIdle");
  }

  void BurnFuse(Ptr<EcsEntity> owner, float delta) {
    if (Cannon()) MovePosOf(Cannon(), PosOf(owner));
    if ((fuseTime += delta) <= kFuseSeconds) return;
    PlanArc(owner);
    if (Cannon()) FireCannon(Cannon());
    phase = Phase::Flying;
    BodyOf(owner)->useCollider = false;
    Pose(owner, "Fly", "Walk1");
    // The upright pitch is kept in the exchange, and Land puts it back.
    standingPitch = std::exchange(PitchOf(owner), kFlightPitch);
    invincibility.Take(owner);
    Skills::ShowHealthBar(owner, false);
  }

  void PlanArc(Ptr<EcsEntity> owner) {
    startPos = PosOf(owner);
    endPos = Skills::LandingBehindEnemies(owner, BuffName);
    // The speed that reaches kMaxHeight under kGravity: sqrt(2 * 9.81 * 5) is about 9.9. Up and
    // down again then take 2 * 9.9 / 9.81, or about 2.02 seconds of flight time.
    const float climb = std::sqrt(2 * kGravity * kMaxHeight);
    totalTime = 2 * climb / kGravity;
    velocity = (endPos - startPos) / totalTime;
    // Overwrites the y of the division above, which serves only x and z.
    velocity.y = climb;
    flightTime = 0;
  }

  static void FireCannon(Ptr<EcsEntity> cannon) {
    Skills::PlayClip(Skills::FindPart(cannon, "Root"), "ShotCannon");
    Skills::ExpireIn(cannon, 1.5f);
    if (const Ptr<Node> muzzle = Skills::FindPart(cannon, "ShootPoint")) {
      const int flash =
          GameEnetityFactory::CreatEffect(PrefabName::Base_MyCommonBullet_Bullet, muzzle->WorldPosition());
      PitchOf(EntityById(flash)) = muzzle->WorldAngles().x;
    }
  }

  void Fly(Ptr<EcsEntity> owner, float delta) {
    // Flight time runs faster than the battle's: the 2.02 seconds pass in about 1.35. The arc
    // keeps its shape, as the position depends on flightTime alone.
    flightTime += delta * kFlightPace;
    // Lands at endPos itself, which takes up the overshoot of the last step and any difference in
    // height between start and end.
    if (flightTime > totalTime) return Land(owner, endPos);
    MovePosOf(owner, startPos + velocity * flightTime - Vec3(0, kGravity / 2 * flightTime * flightTime, 0));
  }

  void Land(Ptr<EcsEntity> owner, Vec3 where) {
    phase = Phase::Done;
    MovePosOf(owner, where);
    PitchOf(owner) = standingPitch;
    Skills::ShowHealthBar(owner, true);
    Skills::SetIdleClip(owner, "Ready2");
    AnimatorOf(owner)->Play("Walk1");
    BodyOf(owner)->useCollider = true;
    invincibility.Release(owner);
    actions.Release(owner);
  }

  Phase phase = Phase::Arriving;
  float fuseTime = 0, flightTime = 0, totalTime = 0, standingPitch = 0;
  Vec3 startPos{}, endPos{}, velocity{};
  CounterHold actions{&UnitComponent::banAction};
  CounterHold invincibility{&UnitComponent::invincible};
};
REGISTER_BUFF(Buff_HumanCannons);
