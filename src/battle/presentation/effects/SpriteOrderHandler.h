// Sorts a unit's pictures by depth, or at a fixed order.
#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class SpriteOrderHandler : public Behaviour {
 public:
  int useOrder = -1;  ///< -1 sorts by depth.
  std::string useLayerName;
};
