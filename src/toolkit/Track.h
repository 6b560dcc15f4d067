// The keys of one property in a transition.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ui {

class Widget;

struct Track {
  using Property = void (*)(Widget&, Vector2);
  using Curve = float (*)(float);

  struct Key {
    float time = 0;
    Vector2 value;
    Curve curve = nullptr;  // Of the stretch that leads up to this key.
    std::string label;
  };

  Property property = nullptr;
  std::vector<Key> keys;  // At least one, in time order.

  /// Before the first key and after the last, their values hold.
  Vector2 ValueAt(float seconds) const;
};

}  // namespace ui
