// Shows parts of a unit again each time the unit comes out of its pool.
#pragma once

#include <vector>

#include "engine/scene/BehaviourFields.h"

class UnitAwakeControl : public Behaviour {
 public:
  std::vector<Ref<Node>> ControlLists;
  BEHAVIOUR_FIELDS(ControlLists)

 private:
  void OnEnable() override;
};
