// The result of an endless run: the wave reached, its chests to open one by one, and then all its rewards.
// The run's settlement grants those; only the pass points of a chest are granted here, when it is opened.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"

class UI_GameInftOverUI;

class GameInftOverUI : public GameScreen<UI_GameInftOverUI> {
 public:
  static constexpr std::string_view UIName = "GameInftOverUI";

 private:
  void OnLoad() override;
  void ReadRun();
  void LoadLanguage();
  void RefreshRenderer();
  void OpenChest();
  void Leave();

  ItemList boxRwItems;  // The chests still shut.
  ItemList endRwItems;
  int nowWave = 0;
};
