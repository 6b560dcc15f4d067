// Where a unit walks: to its door, to its enemy, or up the field.
#include "battle/ai/units/UnitAction.h"
#include "ecs/components/WallComponent.h"

namespace {

// Keeps the walking animation in step with the unit's speed, and restores the normal rate on
// leaving, so that the next action does not inherit it.
class WalkingAction : public UnitAction {
 protected:
  void Enter() override { MatchStepsToSpeed(); }
  void Exit() override { SetAnimationSpeed(1); }

  void MatchStepsToSpeed() const {
    const UnitComponent& unit = Unit();
    // Speed 3 on a base of 2 plays at 1.5; a base of 0 cannot be divided by and plays at 1.
    SetAnimationSpeed(unit.baseSpeed != 0 ? unit.GetSpeed() / unit.baseSpeed : 1);
  }
};

class AIMoveOutCity : public WalkingAction {
  BTNodeResult Visit(float) override {
    MatchStepsToSpeed();
    HeadFor(Mind().inCityTargetPos);
    return BTNodeResult::Succeeded;
  }
};

class AIMoveToTarget : public WalkingAction {
  static constexpr float kWallHalfWidth = 9;
  static constexpr float kUnsetSpot = 1e-10f;

  BTNodeResult Visit(float) override {
    MatchStepsToSpeed();
    const Ptr<EcsEntity> target = GameCore::World()->GetEntityByID(Mind().followTarget);
    if (UnitOf(target)) {
      Approach(target);
    } else if (target) {
      // The target exists but is no unit, so it is given up. When nothing is found, the unit keeps
      // its last direction.
      Mind().followTarget = -1;
    }
    return BTNodeResult::Succeeded;
  }

  void Exit() override {
    // Forgets the spot on the wall, so the next approach draws a new one.
    Mind().targetPos = {};
    WalkingAction::Exit();
  }

  void Approach(Ptr<EcsEntity> target) const {
    const bool isWall = target->Has<WallComponent>();
    const bool isEnemyWall = isWall && TeamOf(target) == TeamComponent::kEnemy;
    const Vec3 goal = isEnemyWall ? OwnSpotOnWall(PosOf(target)) : PosOf(target);
    // A unit still inside the castle makes for its door first, whatever its target.
    HeadFor(Mind().moveOutCity ? Mind().inCityTargetPos : goal);

    Vec3& dir = Unit().dir;
    // On a track it walks straight on; only `dir` changes, so it still looks towards its spot.
    if (isEnemyWall && Team().InTrack()) dir.x = 0;
    if (isWall && TeamOf(target) == TeamComponent::kPlayer) dir = {0, dir.y, -1};
  }

  /// Each unit storms its own stretch of the wall.
  Vec3 OwnSpotOnWall(Vec3 wall) const {
    Vec3& spot = Mind().targetPos;
    // A spot near zero counts as not yet drawn. Once drawn it is kept until Exit, or the unit
    // would change its aim in every step.
    if (SqrLength(spot) < kUnsetSpot) spot = {GameCore::Random(-kWallHalfWidth, kWallHalfWidth), 0, wall.z};
    return {spot.x, wall.y, spot.z};
  }
};

class AIMoveToTargetLine : public WalkingAction {
  static constexpr float kLaneEnd = 29.5f;

  BTNodeResult Visit(float) override {
    Head(0, 1);
    // Only the player's units on a track are removed at the lane's end.
    if (Team().teamId == TeamComponent::kPlayer && Team().InTrack() && Pos().z > kLaneEnd) GetEntity()->Destory();
    return BTNodeResult::Succeeded;
  }
};

}  // namespace

REGISTER_NODE(AIMoveOutCity);
REGISTER_NODE(AIMoveToTarget);
REGISTER_NODE(AIMoveToTargetLine);
