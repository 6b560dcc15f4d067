// The overlay that holds a battle still while a video plays.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_PauseWaitUI;

class PauseWaitUI : public GameScreen<UI_PauseWaitUI> {
 public:
  static constexpr std::string_view UIName = "PauseWaitUI";

  void Init(float startHideTime, Action closeCallBack);
};
