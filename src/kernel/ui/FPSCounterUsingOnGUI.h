// The frame-rate label of development builds.
#pragma once

#include "engine/core/Object.h"
#include "engine/text/TextBlock.h"

class FPSCounterUsingOnGUI : public Object {
 public:
  FPSCounterUsingOnGUI();

 private:
  void Update();

  float deltaTime = 0;  ///< Smoothed.
  TextBlock label;
};
