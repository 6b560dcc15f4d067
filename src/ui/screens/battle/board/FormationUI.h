// The layer over the board: its touch area, the info panel, and the re-roll and fight buttons. FormationSystem runs it.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_FormationUI;

class FormationUI : public GameScreen<UI_FormationUI> {
 public:
  static constexpr std::string_view UIName = "FormationUI";

 private:
  void OnLoad() override;
};
