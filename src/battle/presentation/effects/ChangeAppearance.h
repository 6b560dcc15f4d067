// Turns everything under its node white, and lets that fade.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/BehaviourFields.h"

class ChangeAppearance : public Behaviour {
 public:
  void FlashingWhite();
  /// How white it is, from 0 to 1.
  void SetMaterialsColor(float value);

 private:
  void OnDisable() override;

  Tween fade;
};
