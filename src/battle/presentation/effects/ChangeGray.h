// Greys everything under its node.
#pragma once

#include "engine/scene/BehaviourFields.h"

// Disabling it sets the value back to 0, so that a node that is used again starts in colour.
class ChangeGray : public Behaviour {
 public:
  void SetGray(float value);
  void SetNormal() { SetGray(0); }

 private:
  void OnDisable() override { SetNormal(); }

  float oldGrayValue = 0;
};
