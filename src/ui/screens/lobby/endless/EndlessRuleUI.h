// The endless mode's rules, and what its waves pay this season.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_EndlessRuleUI;

class EndlessRuleUI : public GameScreen<UI_EndlessRuleUI> {
 public:
  static constexpr std::string_view UIName = "EndlessRuleUI";

 private:
  void OnLoad() override;
};
