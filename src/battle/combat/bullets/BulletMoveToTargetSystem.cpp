/*
 * Steers bullets that have a BulletMoveToTargetComponent. When that component is added, Launch
 * hides a delayed bullet, turns it and sets up piercing. Each later step builds a fresh Flight,
 * which waits out the delay, brings the goal up to date, moves along the chosen trajectory and, on
 * arrival, shortens the bullet's life. What must last between steps therefore lives in the
 * components, not in Flight.
 */
#include "battle/combat/bullets/BulletMoveToTargetSystem.h"

#include "ecs/components/BulletComponent.h"
#include "ecs/components/BulletMoveToTargetComponent.h"
#include "ecs/components/BulletMoveToTargetPenetrationComponent.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/WallComponent.h"
#include "engine/scene/Node.h"
#include "kernel/MyTime.h"

REGISTER_SYSTEM(BulletMoveToTargetSystem);

namespace {

// Compared with squared distances, so it stands for a distance of 0.00001.
constexpr float kSamePointSquared = 1e-10f;
constexpr float kLingerTime = 0.05f;  ///< At the goal: long enough for the trigger to touch the target.
constexpr float kPierceRange = 30;
constexpr float kPierceTime = 5;

/// How far an arc bulges, for the length of its flight.
struct Bulge {
  float perUnit;
  float base;

  // For kLob, a length of 10 gives 0.3 * 10 + 0.05 = 3.05, and a length of 20 is held at 4.
  float At(float length) const { return Clamp(perUnit * length + base, 0.01f, 4); }
};
constexpr Bulge kLob{0.3f, 0.05f};
constexpr Bulge kFirstLeg{0.8f, 0.05f};
constexpr Bulge kSecondLeg{1.4f, 1.4f};

/// One guided bullet, for one step.
class Flight {
 public:
  Flight(EcsEntity& bullet, const EcsWorld& world)
      : shot(*bullet.Get<BulletComponent>()),
        guide(*bullet.Get<BulletMoveToTargetComponent>()),
        transform(*bullet.Get<TransformComponent>()),
        picture(bullet.Get<Render3DComponent>()),
        target(world.GetEntityByID(guide.target)) {}

  void Launch(bool pierces) {
    if (guide.delayDealTime > 0 && picture) {
      picture->render = false;
      if (picture->sp) picture->sp->SetActive(false);
    }
    if (guide.rotate) TurnToTarget();
    // After the turn, because it replaces the goal that TurnToTarget has set.
    if (pierces && target) FlyThroughTarget();
  }

  void Advance(float delta) {
    if (!WaitOutDelay(delta)) return;
    // Read anew in every step, so the bullet follows a moving target.
    if (target) guide.targetPos = TargetPlace().pos + ScaledBodyOffset();
    if (guide.moveDis != 0) guide.targetPos = shot.dir * guide.moveDis;
    Move(delta);
    // isReach lets the lifetime be replaced once; otherwise every step at the goal would renew it.
    if (guide.isReach || !(SqrLength(transform.pos - guide.targetPos) < kSamePointSquared)) return;
    guide.isReach = true;
    shot.keeptime = kLingerTime;
  }

 private:
  const TransformComponent& TargetPlace() const { return *target->Get<TransformComponent>(); }

  Vec3 BodyOffset() const {
    const Ptr<ColliderComponent> body = target->Get<ColliderComponent>();
    return body ? body->offset : Vec3();
  }
  Vec3 ScaledBodyOffset() const { return BodyOffset() * TargetPlace().scale.x; }

  void TurnToTarget() {
    if (target) {
      guide.targetPos = TargetPlace().pos + BodyOffset();
      const Vec3 way = guide.targetPos - transform.pos;
      // Takes the heading in the ground plane from the way to the target but keeps the height part
      // that the shot already had.
      shot.dir = Normalized(Vec3(way.x, shot.dir.y, way.z));
    }
    FaceForward();
  }

  void FaceForward() {
    // A direction along +x gives 90 degrees, one along +z gives 0.
    transform.eulerAngles.y = 90 - std::atan2(shot.dir.z, shot.dir.x) * kRadToDeg;
    if (picture) picture->SetAngle(transform.eulerAngles);
  }

  void FlyThroughTarget() {
    shot.hitUnitDestory = false;
    shot.onlyHitOnce = false;
    shot.onlyHitTargetID = -1;
    shot.keeptime = kPierceTime;
    // Without a target id, later steps find no target and leave the end point where it is set
    // here, 30 units from the start.
    guide.target = -1;
    guide.targetPos = transform.pos + Normalized(TargetPlace().pos - transform.pos) * kPierceRange;
  }

  /// Returns whether the bullet is under way.
  bool WaitOutDelay(float delta) {
    if (guide.delayDealTime <= 0) return true;
    // Stops at exactly 0, which the next line tests. The step that ends the delay also moves the
    // bullet.
    guide.delayDealTime = std::max(0.0f, guide.delayDealTime - delta);
    const bool isOver = guide.delayDealTime == 0;
    if (picture) picture->render = isOver;
    return isOver;
  }

  void Move(float delta) {
    const float step = delta * shot.speed;
    switch (guide.trajectoryType) {
      case Trajectory::kStraight: transform.MoveTo(MoveTowards(transform.pos, guide.targetPos, step)); break;
      case Trajectory::kArc:
        AimAtFootOfWall();
        FollowArc(guide.targetPos, kLob, step);
        break;
      // Does not steer by targetPos at all; the bullet keeps to its direction.
      case Trajectory::kAlongDirection: transform.MoveBy(shot.dir * shot.speed * delta); break;
      case Trajectory::kArcThroughPoint: FollowTwoArcs(step); break;
    }
  }

  void AimAtFootOfWall() {
    // Takes back the offset that Advance has just added, so the arc ends at the wall's own
    // position and not at the middle of its body.
    if (target && target->Has<WallComponent>()) guide.targetPos -= ScaledBodyOffset();
  }

  void FollowTwoArcs(float step) {
    const bool hasCentre = SqrLength(guide.centre) >= kSamePointSquared;
    // A centre of zero means that none was given; the first leg then ends halfway between the
    // bullet and its goal.
    if (!guide.isCentre && !hasCentre) guide.centre = (transform.pos + guide.targetPos) / 2.0f;
    if (guide.isCentre && hasCentre) guide.centre = guide.targetPos;
    AimAtFootOfWall();
    FollowArc(guide.centre, guide.isCentre ? kSecondLeg : kFirstLeg, step);
    // From the next step on, isCentre makes the goal itself the end of the arc.
    if (Distance(transform.pos, guide.centre) <= 0.001f) guide.isCentre = true;
  }

  /// The arc bends in the ground plane, towards +z, which the camera shows as up.
  void FollowArc(Vec3 end, Bulge bulge, float step) {
    const Vec3 start = shot.startpos;
    const float length = Distance(start, end);
    const Vec3 along = Normalized(end - start);
    // At right angles to the flight, with z positive: along (0.6, 0, 0.8) gives (-0.8, 0, 0.6).
    // The separate case avoids dividing by an x of 0.
    const Vec3 across = along.x == 0 ? Vec3(0, 0, 1) : Normalized(Vec3(-along.z / along.x, 0, 1));
    // The control point of a quadratic curve, which passes it at half the distance: with a bulge
    // of 3.05 the middle of the path lies 1.525 off the straight line.
    const Vec3 control = (start + end) / 2.0f + across * bulge.At(length);

    // Over a length of 10 at speed 5 the flight takes 2 seconds, so after 0.5 seconds the progress
    // is 0.25. A length of 0 counts as finished and is not divided by.
    const float progress = length > 0 ? Clamp01(shot.existTime / (length / shot.speed)) : 1;
    const Vec3 point =
        progress == 1 ? end : Lerp(Lerp(start, control, progress), Lerp(control, end, progress), progress);
    // At either end the bullet may already stand on the point, which would leave no direction to
    // face.
    if (progress > 0 && progress < 1) {
      shot.dir = Normalized(point - transform.pos);
      FaceForward();
    }
    // The curve is longer than the straight line that sets the timing, so the point can run ahead.
    // The bullet keeps to its speed and catches up once the point rests at the end.
    transform.MoveTo(MoveTowards(transform.pos, point, step));
  }

  BulletComponent& shot;
  BulletMoveToTargetComponent& guide;
  TransformComponent& transform;
  const Ptr<Render3DComponent> picture;
  const Ptr<EcsEntity> target;  ///< Null when it is gone; the bullet then flies to where it last was.
};

}  // namespace

void BulletMoveToTargetSystem::Init() { guided.Init<BulletComponent, BulletMoveToTargetComponent>(world); }

void BulletMoveToTargetSystem::FixedUpdate() {
  const float delta = MyTime::fixedDeltaTime();
  for (const Ptr<EcsEntity> bullet : guided.GetEntitys()) Flight(*bullet, *world).Advance(delta);
}

void BulletMoveToTargetSystem::OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  // Has to find the other components in place, so the bullet and the piercing component must be
  // added before the guiding one.
  if (component->Is<BulletMoveToTargetComponent>() && entity->Has<BulletComponent>())
    Flight(*entity, *world).Launch(entity->Has<BulletMoveToTargetPenetrationComponent>());
}
