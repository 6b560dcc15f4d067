/*
 * Sets the endless and degree pages from the running level, and the caption from the stage the
 * player chose. Without a level those pages stay as they are, but the caption is still written.
 */
#include "ui/screens/battle/hud/InGameMainUI.h"

#include "config/tables/stages/StageRewardData.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/game/SingleComponent.h"
#include "playerdata/stages/StageProgress.h"
#include "views/UI_InGameMainUI.h"

REGISTER_SCREEN(InGameMainUI);

void InGameMainUI::OnLoad() {
  if (const Ptr<LevelComponent> level = SingleComponent<LevelComponent>()) {
    view->m_cInft->SetIndex(level->isInft);
    view->m_cDegree->SetIndex(level->levelDegree);
  }
  const std::string stage = StageRewardDataHandler::Instance().GetStateLevel(UserStageData_Utility::GetChooseStage());
  view->m_degreeInfo->SetText(Lz().GetText("CoverUI_006") + stage);
}

void InGameMainUI::m_inftBarDisplay(int nowWave, bool isOffest) {
  constexpr std::array kFillAtWave{0.1f, 0.32f, 0.54f, 0.77f, 1.0f};
  // The bar starts over every five waves: wave 7 takes entry 2 and fills to 0.54, wave 9 fills it
  // and wave 10 falls back to 0.1.
  view->m_inftBar->SetFillAmount(kFillAtWave.at(nowWave % kFillAtWave.size()));
  view->m_cinftWaveOffest->SetIndex(isOffest);
}
