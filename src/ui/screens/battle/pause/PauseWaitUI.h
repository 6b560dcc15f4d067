// The overlay that holds a battle still while a video plays.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_PauseWaitUI;

class PauseWaitUI : public GameScreen<UI_PauseWaitUI> {
 public:
  static constexpr std::string_view UIName = "PauseWaitUI";

  /// Before showing it. It stays invisible for `hideSeconds`; only after that does closing it run `closeCallBack`.
  void Init(float hideSeconds, Action closeCallBack);

 private:
  void OnLoad() override;
  void Update() override;
  void Close();

  float startHideTime = 0;
  Action closeAction;
};
