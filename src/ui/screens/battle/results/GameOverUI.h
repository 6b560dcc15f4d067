// The result of a campaign battle: its rewards, the offer to double them, and ways to grow stronger after a defeat.
// Showing it books the battle's statistics. The rewards are granted by the battle; only the double is granted here.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"

class UI_BeStrongerBar;
class UI_GameOverUI;

class GameOverUI : public GameScreen<UI_GameOverUI> {
 public:
  static constexpr std::string_view UIName = "GameOverUI";

  // Both take copies, so call them before the records are granted.
  void SetIsWin(bool isWin, const ItemList& rewardList, std::string_view levelId, int degree);
  /// What a win pays for the stage's difficulty. The box reveals it, and the double includes it.
  void AddDifficultyRewards(const ItemList& rewards);

  void SetWave(int nowWave, int maxWave);

 private:
  struct Advice;

  void OnLoad() override;
  void LoadLanguage();
  void refresStrongerWarListAndClick();
  void ShowAdvice(Ptr<UI_BeStrongerBar> row, const Advice& advice);
  void ShowRewards();
  void OfferDouble();
  void GrantDouble();
  void ConfirmWin();
  void LeaveFor(std::string_view lobbyScreen);
  void Leave();

  std::string levelId;
  int degree = 0;
  bool won = false;
  bool doubled = false;
  ItemList rewardList;
  ItemList difficultyRewards;
};
