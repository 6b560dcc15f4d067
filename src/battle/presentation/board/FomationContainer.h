// The roots of the board.
#pragma once

#include "engine/scene/BehaviourFields.h"

class FomationContainer : public Behaviour {
 public:
  Ref<Node> gridRoot;  ///< Cells and pieces are placed from its world position.
  Ref<Node> roleRoot;
  BEHAVIOUR_FIELDS(gridRoot, roleRoot)
};
