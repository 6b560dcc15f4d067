// Links the game to an account, which the cloud copy of the save is kept under.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_SignInUI;

class SignInUI : public GameScreen<UI_SignInUI> {
 public:
  static constexpr std::string_view UIName = "SignInUI";

 private:
  void OnLoad() override;
  void Update() override;
  void refreshUI();

  float time = 0;
};
