// Greys a unit.
#pragma once

#include "engine/scene/Behaviour.h"

class ChangeGray : public Behaviour {
 public:
  void SetGray(float value);
  void SetNormal();
};
