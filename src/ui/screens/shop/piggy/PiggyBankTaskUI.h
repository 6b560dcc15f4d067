// Shows a player without a cabbage how to earn one.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_PiggyBankTaskUI;

class PiggyBankTaskUI : public GameScreen<UI_PiggyBankTaskUI> {
 public:
  static constexpr std::string_view UIName = "PiggyBankTaskUI";

 private:
  void OnLoad() override;
  void ListTasks();
  void Close();
};
