/*
 * Compares the formation's level with the one last served, waits a moment when they differ, then
 * shows a screen of upgrades and reads the player's answer from it in later steps. RuleFight calls
 * Serve in each tick and goes on fighting while it returns true. The list shown is kept, so that
 * the index picked on the screen can be turned back into an upgrade.
 */
#include "battle/ai/rules/UpgradePick.h"

#include "battle/ai/rules/BattleParts.h"
#include "config/tables/upgrades/RogueData.h"
#include "kernel/audio/AudioModule.h"
#include "ui/screens/battle/hud/ChooseRuneUI.h"

bool UpgradePick::Serve(FormationComponent& board, float delta) {
  constexpr float kOpeningDelay = 0.25f;
  if (board.level != oldLevel) {
    levelTriggerTime += delta;
    // With steps of 0.1 seconds the sum is 0.1, then 0.2, and the pick opens in the third step at
    // 0.3.
    if (levelTriggerTime < kOpeningDelay) return true;
    oldLevel = board.level;
    levelTriggerTime = 0;
    Battle::Hud().triggerFreshLevel = true;
    Offer(board);
    return true;
  }

  const Ptr<ChooseRuneUI> screen = ShownUI<ChooseRuneUI>();
  if (!screen) return false;
  // Reading the request clears it, so one press re-rolls once. A pick made in the same step goes
  // first.
  const bool wantsReRoll = std::exchange(screen->flash, false);
  if (screen->nowChooseIndex != -1) {
    Take(board, screen->nowChooseIndex);
  } else if (wantsReRoll) {
    --rollTime;
    Offer(board);
  }
  return true;
}

void UpgradePick::Offer(const FormationComponent& board) {
  const Ptr<ChooseRuneUI> screen = ShowUI<ChooseRuneUI>();
  chooseList = RogueChooseUtility::GetUpgradeList(board);
  screen->AddChoose(board, chooseList, rollTime);
}

void UpgradePick::Take(FormationComponent& board, int index) {
  const std::shared_ptr<RogueChooseData> choice = chooseList.at(index);
  RogueChooseUtility::AddRogue(board, choice);
  HideUI<ChooseRuneUI>();

  const Ptr<const RogueData> row = RogueDataHandler::Instance().Get(choice->id);
  // A CoinReset upgrade takes F1 coins and opens a new offer at once, without using up a re-roll.
  if (!row || row->Fun != "CoinReset") return;
  board.coin -= ToInt(row->F1);
  PlaySound(SoundAssetsEnum::Purchase);
  Offer(board);
}
