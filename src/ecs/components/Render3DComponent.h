// The entity's node in the scene, taken from a pool when the component is added.
#pragma once

#include <array>
#include <string>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Rotation.h"

class Node;

struct Render3DComponent : ComponentOf<ComponentId::Render3DComponent> {
  /// How far `addYByPosZ` raises a node for each unit of z.
  static constexpr float mapscaleyByz = 0.8f;

  std::string prefabName;
  Ref<Node> sp;
  bool render = true;
  bool lerp = true;  ///< Draws between the last two fixed steps.
  bool updateTransform = true;
  float baseScale = 1;
  bool banScale = false;
  bool banAngle = false;
  bool addYByPosZ = false;

  // Slot 0 is the latest fixed step, slot 1 the one before.
  std::array<Vec3, 2> posSave{};
  std::array<Vec3, 2> scaleSave{};
  std::array<Rotation, 2> rotationSave{};

  // These jump: they write the node and both slots, so that nothing slides.
  void SetScale(Vec3 scale);
  void SetPos(Vec3 pos);
  void SetAngle(Vec3 angle);

  JSON_FIELDS(prefabName, render, lerp, updateTransform, baseScale, banScale, banAngle, addYByPosZ)
};
