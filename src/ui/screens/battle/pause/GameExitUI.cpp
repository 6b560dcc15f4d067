/*
 * Picks the question and the way out by whether the level is endless, which OnLoad reads once into
 * isInft. Refusing returns to the pause menu. Agreeing starts the lobby for an ordinary battle, or
 * shows the result screen for an endless run.
 */
#include "ui/screens/battle/pause/GameExitUI.h"

#include "battle/ai/endless/InftUtility.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/game/SingleComponent.h"
#include "ecs/modes/EcsGameStarter.h"
#include "ecs/progress/BattleSnapshots.h"
#include "ecs/progress/InGameTaskStatisUtility.h"
#include "kernel/ui/UIModule.h"
#include "ui/screens/battle/pause/GamePausedUI.h"
#include "views/UI_GameExitUI.h"

REGISTER_SCREEN(GameExitUI);

void GameExitUI::OnLoad() {
  PopIn();
  const Ptr<LevelComponent> level = SingleComponent<LevelComponent>();
  // Without a level component the battle counts as an ordinary one.
  isInft = level && level->isInft;
  view->m_info->SetText(Lz().GetText(isInft ? "GameExitUI_005" : "GameExitUI_002"));
  view->m_No->onClick.Set(whileLoaded, [this] { Stay(); });
  view->m_Yes->onClick.Set(whileLoaded, [this] { isInft ? EndEndlessRun() : AbandonBattle(); });
}

void GameExitUI::Stay() {
  Hide();
  ShowPauseMenu();
}

void GameExitUI::AbandonBattle() {
  InGameMainSaveDataUtility::Clear();
  // The statistics must reach the player's data before ClearData empties them.
  InGameTaskStatisUtility::InGameDateToUserData();
  InGameTaskStatisUtility::ClearData();
  Hide();
  EcsGameStarter::StartLobbyGame();
}

void GameExitUI::EndEndlessRun() {
  UIModule::Instance()->ShowUI("GameInftOverUI");
  Hide();
  InftUtility::DealOverSaveRw(nullptr, nullptr);
}
