// An invisible button over everything, which takes a tap only after a delay.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_KeepUI;

class KeepUI : public GameScreen<UI_KeepUI> {
 public:
  static constexpr std::string_view UIName = "KeepUI";

  void ToInit(Action fun, float timeF);

 private:
  void OnLoad() override;
  void Update() override;

  float time = 0;
  Action tapAction;
};
