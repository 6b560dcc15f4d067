/*
 * Moves the node to a new offset from its rest position each time shakeDur has passed, and puts it
 * back once duration is over. Shake only resets the timers; OnUpdate does the moving.
 */
#include "battle/presentation/effects/ShakeEffect.h"

#include "engine/core/Random.h"
#include "kernel/MyTime.h"

REGISTER_BEHAVIOUR(ShakeEffect);

void ShakeEffect::Shake() {
  // The rest position is read only when no shake is running. Read during one, it would include an
  // offset and the node would drift.
  if (!std::exchange(shaking, true)) nodeInitialPos = GetNode()->localPosition;
  shakeTime = 0;
  dtCost = 0;
}

// These values overwrite the fields, so later calls of Shake use them too.
void ShakeEffect::BigShake(float x, float y, float z, float time, float shakeDue) {
  shakeStrengthX = x;
  shakeStrengthY = y;
  shakeStrengthZ = z;
  duration = time;
  shakeDur = shakeDue;
  Shake();
}

void ShakeEffect::StopShake() {
  if (std::exchange(shaking, false)) GetNode()->localPosition = nodeInitialPos;
}

void ShakeEffect::OnUpdate() {
  if (!shaking) return;
  const float delta = MyTime::deltaTime() * scale;
  shakeTime += delta;
  dtCost += delta;
  if (dtCost >= duration) return StopShake();
  if (shakeTime <= shakeDur) return;

  shakeTime = 0;
  lastOffset = NextOffset();
  GetNode()->localPosition = nodeInitialPos + lastOffset;
}

Vec3 ShakeEffect::NextOffset() const {
  Vec3 offset(shakeStrengthX, shakeStrengthY, shakeStrengthZ);
  const float fade = 1 - dtCost / duration;
  for (int axis = 0; axis < offset.length(); ++axis) {
    // Each axis swings to the side opposite its last offset: from the initial 1, a strength of 0.1
    // gives -0.1, then 0.1.
    const float otherSide = lastOffset[axis] >= 0 ? -1 : 1;
    offset[axis] *= maxMode ? otherSide : Random::Range(-1.0f, 1.0f) * fade;
  }
  return offset;
}
