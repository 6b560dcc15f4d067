// The lobby's tab bar. A tap only asks for a tab; LobbySystem switches the pages.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "lobby/LobbyTab.h"

class UI_BottomTabBtn;
class UI_BottomUI;

class BottomUI : public GameScreen<UI_BottomUI> {
 public:
  static constexpr std::string_view UIName = "BottomUI";

  /// Asks for a LobbyTab, if the bar is shown.
  static void RequestTab(int index);

  void SetPage(int index);
  /// Locks these tabs and unlocks the others.
  void LockPage(const std::vector<int>& indexes);
  bool isLock(int index) const;
  void SetClick(bool isClick);

  /// Whether the player's gems pay for ten hero draws, and for ten gear draws.
  static bool DivinationUIRedBtn();
  static bool FunGearUIRedBtn();

  /// The tab to open in the next frame.
  int nowTouchTabIndex = LobbyTab::kNone;
  /// By LobbyTab.
  std::vector<Ref<UI_BottomTabBtn>> tabBtns;

 private:
  void OnLoad() override;
  void OnTabTapped(int index);
};
