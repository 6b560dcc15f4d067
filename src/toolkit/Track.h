// The keys of one property in a transition.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

namespace ui {

class Widget;

struct Track {
  using Property = void (*)(Widget&, Vec2);

  struct Key {
    float time = 0;
    Vec2 value;
    Ease ease = Ease::QuadOut;  // Of the stretch that leads up to this key.
    bool jumps = false;         // Has no such stretch.
    std::string label;
  };

  Property property = nullptr;
  std::vector<Key> keys;  // At least one, in time order.

  /// Before the first key and after the last, their values hold.
  Vec2 ValueAt(float seconds) const;
};

}  // namespace ui
