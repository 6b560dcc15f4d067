// The result of a duel. Opening it pays out the run.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_InGameOnoOverUI;

class InGameOnoOverUI : public GameScreen<UI_InGameOnoOverUI> {
 public:
  static constexpr std::string_view UIName = "InGameOnoOverUI";

 private:
  void OnLoad() override;
};
