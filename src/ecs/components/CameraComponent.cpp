/*
 * Both presets shake x and y with strength 0.3 and differ only in duration, 0.5 against 1. Without
 * a `shake` behaviour, nothing happens.
 */
#include "ecs/components/CameraComponent.h"

#include "battle/presentation/effects/ShakeEffect.h"

namespace {

constexpr float kCameraShakeStrength = 0.3f;
constexpr float kCameraShakeInterval = 0.01f;

}  // namespace

void CameraComponent::SmallShake() { Shake(kCameraShakeStrength, 0.5f); }

void CameraComponent::BigShake() { Shake(kCameraShakeStrength, 1); }

void CameraComponent::Shake(float value, float time) {
  if (shake) shake->BigShake(value, value, 0, time, kCameraShakeInterval);
}
