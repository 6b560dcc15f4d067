/*
 * Tests the touches in index order, after flipping their y to match the control's bounds; the
 * result is an index into the present touches, not a finger id.
 */
#include "kernel/ui/controls/BeginTouch.h"

#include "engine/input/Screen.h"
#include "kernel/input/InputModule.h"
#include "toolkit/Widget.h"

int FindBeginTouch(const ui::Widget& control) {
  for (int index = 0; index < InputModule::TouchCount(); ++index) {
    const Touch touch = InputModule::GetTouch(index);
    const bool isActive = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    if (isActive && control.GlobalBounds().Contains(Screen::FlipY(touch.position))) return index;
  }
  return -1;
}
