// Where an entity is: x runs across the lanes, z from the castle to the enemy, y up.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct TransformComponent : ComponentOf<ComponentId::TransformComponent> {
  Vec3 pos{};
  Vec3 scale{};        ///< A negative x mirrors.
  Vec3 eulerAngles{};  ///< Degrees; y is the facing.

  /// 1 when facing right, else -1.
  float GetFaceDir() const { return eulerAngles.y == 0 ? 1.0f : -1.0f; }

  JSON_FIELDS(pos, scale, eulerAngles)
};
