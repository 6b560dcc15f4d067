// Flashes the visual on its node when its unit is hit.
#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/BehaviourFields.h"

class SpriteFlash : public Behaviour {
 public:
  bool ani = false;     ///< Pulses in place of holding steady.
  bool mode3d = false;  ///< For whole figures: a strong flash, which never pulses.
  BEHAVIOUR_FIELDS(ani, mode3d)

  /// Takes the place of a flash that is running.
  void Flash(float duration, float delay);

 private:
  void OnDisable() override { SetBlend(0); }
  Routine RunFlash(float duration, float delay);
  void SetBlend(float blend);

  RoutineHandle flashCoroutine;
};
