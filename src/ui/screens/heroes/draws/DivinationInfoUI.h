// The published odds of a draw, a block for each rarity.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_DivinationInfoUI;

class DivinationInfoUI : public GameScreen<UI_DivinationInfoUI> {
 public:
  static constexpr std::string_view UIName = "DivinationInfoUI";

  /// `mainPage` is a page of the draw screen; `funGearLevel` counts only for gears. Call it before showing.
  void ToInit(int mainPage, int funGearLevel);

 private:
  void OnLoad() override;
  void ShowTabs();
  void RefreshRenderer();

  int mainPage = 0;
  int funGearLevel = 0;
  int cMode = 0;  ///< The tab: any draw, or one of the guarantees.
};
