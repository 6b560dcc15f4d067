// The wave, the stage and the battle level, along the top of a campaign or endless battle.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_InGameMainUI;

class InGameMainUI : public GameScreen<UI_InGameMainUI> {
 public:
  static constexpr std::string_view UIName = "InGameMainUI";

  /// Draws how far an endless run is through its current five waves. `nowWave` counts from 0.
  void m_inftBarDisplay(int nowWave, bool isOffest);

 private:
  void OnLoad() override;
};
