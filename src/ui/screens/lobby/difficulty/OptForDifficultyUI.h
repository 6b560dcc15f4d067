// The choice between the campaign's three difficulties, with the daily task of each.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "ui/screens/lobby/difficulty/DifficultyChests.h"

class UI_btnCutDifficulty;

class OptForDifficultyUI : public GameScreen<UI_OptForDifficultyUI> {
 public:
  static constexpr std::string_view UIName = "OptForDifficultyUI";

  /// Whether the cards have come to rest.
  bool isAnimPlay = false;
  /// The cards, by difficulty.
  std::vector<Ref<UI_btnCutDifficulty>> btnList;

 private:
  void OnLoad() override;
  void OnUnLoad() override;

  void InitCard(int difficulty);
  void InitButton(int difficulty);
  void InitRiskListAward();
  void FreshTask();
  /// With `constraint` the screen closes even if that difficulty is chosen already.
  void onClickDifficulty(int difficulty, bool constraint);
  void ClaimTask(int difficulty);
  void closeClick();

  DifficultyChests chests;
};
