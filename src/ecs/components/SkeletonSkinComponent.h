// A skin chosen for a skeleton that has no animator.
#pragma once

#include <string>
#include <string_view>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

class Skeleton;

struct SkeletonSkinComponent : ComponentOf<ComponentId::SkeletonSkinComponent> {
  std::string nowSkin;
  Ref<Skeleton> skeleton;

  /// Does nothing without a skeleton.
  void SetSkin(std::string_view skinName);

  JSON_FIELDS(nowSkin)
};
