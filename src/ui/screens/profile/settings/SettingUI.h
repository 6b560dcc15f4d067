// The settings pop-up: the player's card, the switches, and the ways to language, gift codes and the cloud.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_SettingUI;

class SettingUI : public GameScreen<UI_SettingUI> {
 public:
  static constexpr std::string_view UIName = "SettingUI";

  /// Draws all that can change while the screen is open.
  void refreshUI();

 private:
  void OnLoad() override;
  void AllOnClick();
  void ShowPlayerCard();
};
