// Shakes its node around its rest position for a while, in game time.
#pragma once

#include "engine/scene/BehaviourFields.h"

class ShakeEffect : public Behaviour {
 public:
  float duration = 0.2f;
  float shakeDur = 0.01f;  ///< Seconds between two offsets.
  float shakeStrengthX = 0.1f;
  float shakeStrengthY = 0.1f;
  float shakeStrengthZ = 0;
  float scale = 1;       ///< Factor on the time.
  bool maxMode = false;  ///< Swings from side to side at full strength, in place of a jitter that fades.
  BEHAVIOUR_FIELDS(duration, shakeDur, shakeStrengthX, shakeStrengthY, shakeStrengthZ, scale, maxMode)

  /// A shake that starts during another keeps the first one's rest position.
  void Shake();
  void BigShake(float x, float y, float z, float time, float shakeDue);
  void StopShake();
  bool IsShaking() const { return shaking; }

 private:
  void OnUpdate() override;
  Vec3 NextOffset() const;

  bool shaking = false;
  float dtCost = 0;     ///< Since the shake began.
  float shakeTime = 0;  ///< Since the last offset.
  Vec3 nodeInitialPos{};
  Vec3 lastOffset{1, 1, 1};
};
