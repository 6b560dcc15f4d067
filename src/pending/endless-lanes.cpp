// The endless lanes, as far as combat calls them.
#include "battle/ai/endless/InftUtility.h"
#include "battle/combat/physics/PhyUtility.h"
#include "pending/Pending.h"

PENDING int InftUtility::GetTrackIndexByPos(Vec3 pos) {
  // A limit belongs to the lane before it: x equal to mapSizeTrackLeft gives 0, not 1.
  return pos.x <= PhyUtility::mapSizeTrackLeft ? 0 : pos.x <= PhyUtility::mapSizeTrackRight ? 1 : 2;
}

PENDING void InftUtility::HeroTrackDeal(Ptr<EcsEntity>, Ptr<LevelComponent>, Ptr<FormationComponent>, int) {
  NotBuiltYet();
}

PENDING Vec3 InftUtility::GetPosByTrackLimit(Vec3 pos, int) {
  // Warns only; returning a neutral Vec3 would lose the position.
  NotBuiltYet();
  return pos;
}
