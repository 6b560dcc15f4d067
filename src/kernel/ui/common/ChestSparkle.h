// Stars that keep flying out of a chest for as long as it is on display.
#pragma once

#include "engine/core/Object.h"

namespace ui {
class Component;
class Widget;
}  // namespace ui

/// Each value is drawn from its range. Bounds in the wrong order are swapped, and too small ones raised.
struct Chest1EffectData {
  template <class T>
  struct Range {
    T min, max;
  };

  Range<int> spawnCount{1, 2};
  Range<float> spawnInterval{0.08f, 0.16f};
  Range<float> starStartScale{0.28f, 0.54f};
  Range<float> starEndScale{0.66f, 1.22f};
  Range<float> moveDistance{24, 58};
  Range<float> moveDuration{0.62f, 1.05f};
  Range<float> waveOffset{-8, 8};       ///< The sideways bulge of a star's path.
  Range<float> rotateSpeed{-120, 120};  ///< Degrees over the whole flight.
};

namespace UI_Utility {

/// Starts the effect on `box`, in place of one that runs there. It ends when the box or `owner` leaves its parent.
void Effect_Chest1(Ptr<ui::Component> box, Ptr<ui::Widget> owner, const Chest1EffectData& data = {});
void StopChest1Effect(Ptr<ui::Component> box);

}  // namespace UI_Utility
