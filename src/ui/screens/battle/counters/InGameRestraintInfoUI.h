// The overlay at the wall: which heroes counter the enemies, the wall repair, and the button of the timed boosts.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_InGameRestraintInfoUI;
struct FormationComponent;
struct LevelComponent;
struct MainInGameUIComponent;

class InGameRestraintInfoUI : public GameScreen<UI_InGameRestraintInfoUI> {
 public:
  static constexpr std::string_view UIName = "InGameRestraintInfoUI";

  /// Opens the bar of the counters at work in this fight, if there are any.
  void AddRestraintInfoData(const std::vector<std::string>& enemyIds, const FormationComponent& formation);
  /// Shows which heroes would counter the coming wave, if any would.
  void AddRestraintWarnInfo(const LevelComponent& level, const FormationComponent& formation);
  /// Empties the bar.
  void ResetPlay();
  /// Moves the counter panel and the repair button to the wall's height on the screen, which it returns.
  float FollowWall();

  void RepairWallBtnDisplay(const FormationComponent& formation);
  void RepairWallHpAd();

  void RefreshTimeLimiteBtn();
  /// Applies the boosts that were bought during the battle, once their screen has closed.
  void DealTimeLimiteBuffInGame(FormationComponent& formation, MainInGameUIComponent& hud);

  float showTime = 0;            ///< Seconds for which the bar stays open.
  float wallHpBound = 0;         ///< The share of its health at which the wall can be repaired.
  bool wallRepairGuide = false;  ///< The tutorial's repair, which is free.

 private:
  static constexpr std::string_view kRepairVideo = "inGameRepairWall";
  static constexpr std::string_view kBoostScreen = "TimeLimitedBuffUI";

  void OnLoad() override;
  void OnUnLoad() override;
  void Update() override;
  void WireCounterPanel();
  void UpdateCounterPanel();
  void ToggleCounterPanel();
  void RepairWall(FormationComponent& formation);

  float warnDelayShowTime = 0;
  float time = 0;
  bool isAD_Show = false;
  bool isShowTimeLimiteUI = false;
};
