/*
 * Helpers with which the actions find an enemy, measure the range and steer. They set directions
 * and animation speed but leave the position alone.
 */
#include "battle/ai/units/UnitAction.h"

#include "battle/combat/search/UnitUtility.h"
#include "ecs/components/WallComponent.h"

Ptr<EcsEntity> UnitAction::NearestEnemy() const {
  const TeamComponent& team = Team();
  return UnitUtility::GetNestEnemy(GetEntity(), team.teamId, team.group);
}

bool UnitAction::IsInRange(Ptr<EcsEntity> target) const {
  // The offset is added on the unit's side only; the target counts from its plain position.
  const Vec3 gap = Pos() + Body().offset - PosOf(target);
  return (target->Has<WallComponent>() ? std::abs(gap.z) : Length(gap)) <= Unit().shotRange;
}

void UnitAction::Head(float x, float z) const {
  UnitComponent& unit = Unit();
  unit.dir.x = unit.rotateDir.x = x;
  unit.dir.z = unit.rotateDir.z = z;
}

void UnitAction::HeadFor(Vec3 goal) const {
  const Vec3 direction = Normalized(goal - Pos());
  Head(direction.x, direction.z);
}

void UnitAction::SetAnimationSpeed(float scale) const {
  // A unit without an animator is passed over.
  if (const Ptr<AnimatorComponent> animator = GetEntity()->Get<AnimatorComponent>()) animator->unitSpeedScale = scale;
}
