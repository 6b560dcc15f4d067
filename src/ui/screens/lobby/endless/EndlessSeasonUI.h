// Announces a new season of the endless mode, and settles the old one.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_EndlessSeasonUI;

class EndlessSeasonUI : public GameScreen<UI_EndlessSeasonUI> {
 public:
  static constexpr std::string_view UIName = "EndlessSeasonUI";

 private:
  void OnLoad() override;
};
