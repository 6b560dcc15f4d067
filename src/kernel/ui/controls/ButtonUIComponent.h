// A press-and-hold button that follows one finger.
#pragma once

#include "engine/core/Object.h"

namespace ui {
class Widget;
}

class ButtonUIComponent {
 public:
  void Init(Ptr<ui::Widget> widget);
  /// Its owner calls this every frame.
  void Update();
  int GetBeginTouch() const;

  float touchScale = 0.7f;  ///< While it is held.
  Action onDown, onUp;

 private:
  static constexpr int kNoFinger = -1;

  void Follow(int finger, float scale, const Action& notice);

  Ref<ui::Widget> button;
  int nowTouchId = kNoFinger;
};
