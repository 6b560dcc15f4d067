// The running line between two pieces that can be merged. Its parent's z scale is its length.
#pragma once

#include "engine/scene/BehaviourFields.h"

class CombieLine : public Behaviour {
 public:
  void SetColor(Color color);

 private:
  void OnUpdate() override;
};
