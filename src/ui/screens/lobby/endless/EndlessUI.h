// The endless mode's page: the season, today's offer and enemies, and the start of a run.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_EndlessUI;

class EndlessUI : public GameScreen<UI_EndlessUI> {
 public:
  static constexpr std::string_view UIName = "EndlessUI";

  /// Shows the offered heroes and gears anew.
  void Refresh();
  /// Shows everything anew, as a new day or season calls for.
  void RefreshCurrentView();
  void DailyRefresh() { RefreshCurrentView(); }

 private:
  void OnLoad() override;
  void OnShow() override { RefreshCurrentView(); }
  void Update() override;

  void ShowSeason();
  void ShowChallenges();
  void InitShowEnemy();
  void UpdateText();
  void OpenReroll();
  void StartRun();

  int endlessSeason = 0;  ///< The one that is drawn.
  float updateTime = 0;
};
