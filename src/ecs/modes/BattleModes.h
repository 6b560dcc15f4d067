// The three kinds of battle.
#pragma once

#include "ecs/modes/BattleGame.h"

struct StageData;

/// A stage of the campaign.
class MainGame : public BattleGame {
 public:
  MainGame();

  /// Warns and gives null when the table lacks it; the mode cannot start then.
  static Ptr<const StageData> ChosenStage();

 private:
  std::string GetScenePath() override;
  std::vector<std::string> ExtraPacks() const override;
};

/// The endless mode.
class InftGame : public BattleGame {
 public:
  InftGame();

 private:
  std::string GetScenePath() override;
  std::vector<std::string> ExtraPacks() const override;
};

/// The one-hero duel of the holiday events.
class OnOGame : public BattleGame {
 public:
  OnOGame();

 private:
  std::string GetScenePath() override;
  std::vector<std::string> ExtraPacks() const override;
  void ExitGame() override;
};
