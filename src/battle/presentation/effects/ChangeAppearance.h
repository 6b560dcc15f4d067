// Turns a unit white and lets that fade.
#pragma once

#include "engine/scene/Behaviour.h"

class ChangeAppearance : public Behaviour {
 public:
  void FlashingWhite();
};
