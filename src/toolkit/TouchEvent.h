// What a listener learns of a touch as it bubbles from the innermost widget up to the root.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ui {

class Widget;

struct TouchEvent {
  int finger = 0;
  Vec2 position;       // Global: pixels from the screen's top left.
  Ptr<Widget> target;  // The innermost widget.
  Ptr<Widget> sender;  // The widget whose listener is running.
  Ptr<Widget> item;    // In a list's onClickItem, the cell.
  bool stopped = false;

  /// The sender's other listeners still run; its ancestors' do not.
  void StopBubbling() { stopped = true; }
};

}  // namespace ui
