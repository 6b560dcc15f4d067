// Four ways to get stronger, each with a button that goes there.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_FailurePromptUI;

class FailurePromptUI : public GameScreen<UI_FailurePromptUI> {
 public:
  static constexpr std::string_view UIName = "FailurePromptUI";

 private:
  void OnLoad() override;
};
