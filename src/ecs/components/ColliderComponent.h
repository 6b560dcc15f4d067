// The shape with which a unit or a bullet hits and is hit. It scales with the entity.
#pragma once

#include <vector>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct ColliderComponent : ComponentOf<ComponentId::ColliderComponent> {
  static constexpr int kCircle = 0;
  static constexpr int kRectangle = 1;

  int type = kCircle;  ///< Any other value touches nothing.
  Vec2 size{1, 1};     ///< Of a rectangle, along x and z.
  Vec3 offset{};
  float radius = 0.8f;
  std::vector<int> hasTrigger;  ///< The entities in contact.

  JSON_FIELDS(type, size, offset, radius, hasTrigger)
};
