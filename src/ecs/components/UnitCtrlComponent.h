// How a unit walks, follows a path and dies.
#pragma once

#include <string>
#include <vector>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

class Node;

struct UnitCtrlComponent : ComponentOf<ComponentId::UnitCtrlComponent> {
  std::string IdleClip = "Ready";
  std::string walkClip = "Walk";
  std::string attackClip = "Attack";
  std::string dieClip = "Death";
  bool ban = false;
  Ref<Node> root;  ///< The child "Root" of its node.

  bool followPath = false;
  std::vector<Vec3> path;
  int pathIndex = 0;
  float arrivalRange = 1;

  std::string deadEffect;   ///< A template spawned where it dies, in place of the sound.
  bool deadDestroy = true;  ///< When clear, the body stays, frozen and grey.

  JSON_FIELDS(IdleClip, walkClip, attackClip, dieClip, ban, followPath, path, pathIndex, arrivalRange, deadEffect,
              deadDestroy)
};
