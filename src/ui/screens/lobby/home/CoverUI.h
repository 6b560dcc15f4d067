// The lobby's main page: the next stage, its chests, and the buttons that lead everywhere else.
// LobbySystem decides which of those buttons show, stacks them and sets most of their red dots.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "ui/screens/lobby/home/CoverChests.h"
#include "ui/screens/lobby/home/CoverPackButtons.h"
#include "ui/screens/lobby/home/StageCarousel.h"

class UI_CoverUI;
struct StartGame_ResponeData;

class CoverUI : public GameScreen<UI_CoverUI> {
 public:
  static constexpr std::string_view UIName = "CoverUI";

  /// Shows the stage and chests of the saved difficulty. The scenery follows with PlayDifficultySceneAnim.
  void SetDifficulty();
  /// Changes the scenery, if it is not yet that of the saved difficulty.
  void PlayDifficultySceneAnim();
  /// Shows the chosen stage anew.
  void InitStage();
  /// Shows the boosted heroes anew.
  void DailyRefresh();

 private:
  void OnLoad() override;
  void Update() override;
  void RefreshEverySecond();
  void ShowScenery(int from, int to);

  void Fight();
  void OnStartAnswer(const std::string& stageId, const StartGame_ResponeData& answer);
  void SwitchBackToNormal();
  void SwitchToNextDifficulty();

  // In CoverButtons.cpp.
  void InitBtnClick();
  void InitCycleActivityBtns();
  void LoadLanguage();
  void InitBtnRed();
  void UpdateBtnRed();
  void EndLessBtn();
  void UpdateEndlessRedDot(bool isTop);
  void UpdateBtnTime();
  void RefreshPatrolBtnTime();
  void RefreshBattleSpeedDis();
  void RefreshBuffBtn();
  void RefreshTimeActivityBtn();

  StageCarousel stages;
  CoverChests chests;
  CoverPackButtons packButtons;
  int difficulty = 0;  ///< The one whose scenery is shown.
  bool isReachPatrol = false;
  bool showTop = false;  ///< Whether it was the top screen in the last frame.
  float time = 0;
};
