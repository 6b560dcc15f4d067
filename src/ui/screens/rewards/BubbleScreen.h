// What the two bubbles share: they block nothing, and a touch anywhere else closes them.
#pragma once

#include "engine/core/Time.h"
#include "kernel/ui/GameScreen.h"
#include "toolkit/Root.h"

template <class View>
class BubbleScreen : public GameScreen<View> {
 public:
  /// For a bubble that a page shows of its own accord: the touch that closes it goes on to what lies beneath, since
  /// the player never asked for the bubble and means what they touch.
  void ShownUnasked() { asked = false; }

 protected:
  /// Runs `action` whenever a finger goes down outside the bubble, except for a touch that opens it. A touch that
  /// closes a bubble that the player asked for does only that: it clicks nothing beneath it.
  void OnTouchElsewhere(Action action) {
    ui::Root::Instance().onTouchBegin.Add(this->whileLoaded, [this, action](const ui::TouchEvent& touch) {
      if (Time::Frame() == shownFrame || this->Page()->Encloses(touch.target)) return;
      if (asked) ui::Root::Instance().CancelClick(touch.finger);
      action();
    });
  }

  void OnShow() override {
    shownFrame = Time::Frame();
    asked = true;
  }

 private:
  int64_t shownFrame = -1;
  bool asked = true;
};
