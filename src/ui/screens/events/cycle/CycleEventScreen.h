// What the screens of the cycle events share: they redraw every second, close when their event is over, and report each
// opening once.
#pragma once

#include <utility>

#include "kernel/ui/GameScreen.h"
#include "ui/screens/events/EventScreens.h"

namespace ui {
class TextField;
}

class CycleEventLogic : public CycleActivityScreen {
 protected:
  static void TellEventIsOver();
  /// Fills the text's "[F1]" with the time, red on the last day. Once it is over the line keeps its words.
  static void ShowTimeLeft(ui::TextField& line, std::string_view textKey, int64_t seconds,
                           std::string_view color = "#76EB7B");
  /// True once a second.
  bool Tick();

  bool track = false;

 private:
  float timer = 0;
};

template <class ViewClass>
class CycleEventScreen : public GameScreen<ViewClass>, public CycleEventLogic {
 protected:
  virtual bool ShouldAutoCloseByActivityState() = 0;
  virtual void SetUp() = 0;
  virtual void EverySecond() = 0;
  virtual void ReportShown() = 0;

  void Update() override {
    if (Tick()) {
      if (CloseIfOver()) return;
      EverySecond();
    }
    if (!std::exchange(track, true)) ReportShown();
  }

 private:
  void OnLoad() final {
    if (CloseIfOver()) return;
    this->PopIn();
    SetUp();
  }

  void OnUnLoad() final {
    openType = kPushed;
    track = false;
  }

  bool CloseIfOver() {
    if (!ShouldAutoCloseByActivityState()) return false;
    TellEventIsOver();
    this->Hide();
    return true;
  }
};
