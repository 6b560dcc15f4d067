/*
 * Passes a chosen skin to the skeleton and remembers its name; without a skeleton, `nowSkin` keeps
 * its old value.
 */
#include "ecs/components/SkeletonSkinComponent.h"

#include "engine/animation/Skeleton.h"

void SkeletonSkinComponent::SetSkin(std::string_view skinName) {
  if (!skeleton) return;
  nowSkin = skinName;
  skeleton->SetSkin(skinName);
}
