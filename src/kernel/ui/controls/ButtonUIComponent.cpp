/*
 * Switches between two states: without a finger it looks for a touch on the button, and with one
 * it waits for that finger to end or be cancelled, wherever it is by then. Follow makes both
 * switches.
 */
#include "kernel/ui/controls/ButtonUIComponent.h"

#include "kernel/input/InputModule.h"
#include "kernel/ui/controls/BeginTouch.h"
#include "toolkit/Widget.h"

void ButtonUIComponent::Init(Ptr<ui::Widget> widget) { button = widget; }

int ButtonUIComponent::GetBeginTouch() const { return FindBeginTouch(*button); }

void ButtonUIComponent::Update() {
  if (nowTouchId == kNoFinger) {
    if (const int index = GetBeginTouch(); index >= 0)
      Follow(InputModule::GetTouch(index).fingerId, touchScale, onDown);
    return;
  }
  // The finger is found by its id, as its index can change when other touches end.
  for (int index = 0; index < InputModule::TouchCount(); ++index) {
    const Touch touch = InputModule::GetTouch(index);
    const bool isOver = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    if (isOver && touch.fingerId == nowTouchId) return Follow(kNoFinger, 1, onUp);
  }
}

void ButtonUIComponent::Follow(int finger, float scale, const Action& notice) {
  nowTouchId = finger;
  button->SetScale(scale, scale);
  CallIfSet(notice);
}
