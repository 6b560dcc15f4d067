// The overlay that blocks touches while the game waits. It hides itself when its time is up.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_BaseWaitUI;

class WaitUI : public GameScreen<UI_BaseWaitUI> {
 public:
  static constexpr std::string_view UIName = "WaitUI";

  /// Invisible for the first `invisibleSeconds`. `closeCallBack` runs only if nobody hides the overlay earlier.
  void Init(std::string_view showInfo, float seconds, float invisibleSeconds, Action closeCallBack);

 private:
  static constexpr float kDefaultSeconds = 3.5f;

  void OnShow() override { hideTime = kDefaultSeconds; }
  void OnUnLoad() override { closeAction = nullptr; }
  void Update() override;

  float hideTime = 0;
  float startHideTime = 0;
  Action closeAction;
};
