/*
 * Shows the rewards of the waves won so far and lets the player resume or go on to the exit
 * question. Both resume buttons just hide the menu, while the home button hides it before
 * GameExitUI opens.
 */
#include "ui/screens/battle/pause/GameInftPausedUI.h"

#include "ecs/components/LevelComponent.h"
#include "ecs/game/SingleComponent.h"
#include "kernel/ui/common/RewardCells.h"
#include "ui/screens/battle/pause/GameExitUI.h"
#include "views/UI_GameInftPausedUI.h"

REGISTER_SCREEN(GameInftPausedUI);

void GameInftPausedUI::OnLoad() {
  PopIn();
  view->m_closeBtn2->onClick.Set(whileLoaded, [this] { Hide(); });
  view->m_Next->onClick.Set(whileLoaded, [this] { Hide(); });
  view->m_HomeBtn->onClick.Set(whileLoaded, [this] {
    Hide();
    ShowUI<GameExitUI>();
  });
  ShowRewardsSoFar();
}

void GameInftPausedUI::ShowRewardsSoFar() {
  const Ptr<LevelComponent> level = SingleComponent<LevelComponent>();
  // Without a level component the list is empty.
  UICommon_Utility::FreshRewardItemList(view->m_reList, level ? level->waveWinRw : ItemList{});
  // Until a wave is won there is nothing to keep: the box says so.
  view->m_n19->SetVisible(view->m_reList->ItemCount() == 0);
}
