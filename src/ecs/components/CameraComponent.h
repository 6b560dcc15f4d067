// The battle camera. CameraSystem eases it towards these targets every frame.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

class Camera;
class Node;
class ShakeEffect;

struct CameraComponent : ComponentOf<ComponentId::CameraComponent> {
  Ref<Node> cameraTransformRoot;  ///< Its local z is the camera's distance.
  Ref<Camera> camera;
  Ref<ShakeEffect> shake;

  float limitScale = 1;  ///< The UI's width over 1280.
  int followTargetId = -1;
  float dis = -30;
  float disLerpSpeed = 10;
  Vec3 targetAngle{45, 0, 0};
  Vec3 targetPos{};
  Vec3 targetOffset{};
  float posLerpSpeed = 5;

  void SmallShake();
  void BigShake();
  void Shake(float value, float time);

  JSON_FIELDS(limitScale, followTargetId, dis, disLerpSpeed, targetAngle, targetPos, targetOffset, posLerpSpeed)
};
