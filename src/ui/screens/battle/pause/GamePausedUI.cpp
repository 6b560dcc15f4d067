/*
 * Opens the pause menu that fits the running battle and wires the ordinary one. Three buttons
 * resume by hiding it, and the home button leads on to GameExitUI.
 */
#include "ui/screens/battle/pause/GamePausedUI.h"

#include "ecs/components/LevelComponent.h"
#include "ecs/game/SingleComponent.h"
#include "ui/screens/battle/pause/GameExitUI.h"
#include "ui/screens/battle/pause/GameInftPausedUI.h"
#include "views/UI_GamePausedUI.h"

REGISTER_SCREEN(GamePausedUI);

void ShowPauseMenu() {
  // A missing level component falls through to the ordinary menu.
  const Ptr<LevelComponent> level = SingleComponent<LevelComponent>();
  if (level && level->isInft)
    ShowUI<GameInftPausedUI>();
  else
    ShowUI<GamePausedUI>();
}

void GamePausedUI::OnLoad() {
  PopIn();
  for (const Ptr<ui::Widget> button : std::array<Ptr<ui::Widget>, 3>{view->m_closeBtn, view->m_closeBtn2, view->m_Next})
    button->onClick.Set(whileLoaded, [this] { Hide(); });
  view->m_HomeBtn->onClick.Set(whileLoaded, [this] {
    Hide();
    ShowUI<GameExitUI>();
  });
}
