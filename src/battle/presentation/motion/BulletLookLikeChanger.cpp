/*
 * Checks the index before it hands over to ShowOnly, so one outside the list leaves the present
 * look alone.
 */
#include "battle/presentation/motion/BulletLookLikeChanger.h"

#include "battle/presentation/scene/Switches.h"
#include "engine/core/List.h"

REGISTER_BEHAVIOUR(BulletLookLikeChanger);

void BulletLookLikeChanger::SetLookLike(int index) {
  if (HasIndex(listBullet, index)) ShowOnly(listBullet, index);
}
