// Celebrates the player's first hero at the top star.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_ShowCombieFinalUI;

class ShowCombieFinalUI : public GameScreen<UI_ShowCombieFinalUI> {
 public:
  static constexpr std::string_view UIName = "ShowCombieFinalUI";

  void ShowHero(std::string_view heroIdIcon);

 private:
  void OnLoad() override;
};
