// A body that the physics moves and keeps apart from the others.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct FRigidComponent : ComponentOf<ComponentId::FRigidComponent> {
  Vec3 vec{};  ///< Velocity.

  bool useGravity = false;
  float gravity = -10;
  bool useGround = false;
  float groundYPos = 0;
  bool isGround = false;
  bool landAndRemoveRigid = false;

  bool useSceneLimit = true;
  int useTrack = 0;  ///< 1 to 3 keep it in that lane.

  bool useCollider = false;
  bool isCanNotPush = false;
  float radius = 0;
  float radiusScale = 1;
  Vec3 offset{};

  float GetFinalRadius() const { return radius * radiusScale; }

  JSON_FIELDS(vec, useGravity, gravity, useGround, groundYPos, isGround, landAndRemoveRigid, useSceneLimit, useTrack,
              useCollider, isCanNotPush, radius, radiusScale, offset)
};
