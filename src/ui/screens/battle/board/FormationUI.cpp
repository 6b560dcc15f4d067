/*
 * Sets up the layer once, when it loads: it picks the page for long or ordinary screens, fills the
 * captions with translated texts and reports the refresh advert as shown.
 */
#include "ui/screens/battle/board/FormationUI.h"

#include "config/tables/text/LocalizationData.h"
#include "kernel/ui/UIModule.h"
#include "services/analytics/LobbyEvents.h"
#include "views/UI_FormationUI.h"

REGISTER_SCREEN(FormationUI);

void FormationUI::OnLoad() {
  view->m_isLongScreen->SetIndex(UIModule::Instance()->isLongScreen());
  view->m_ReAdRollBtn->m_title->SetText(Lz().GetText("InGameUI_027"));
  view->m_ReRollBtn->m_title->SetText(Lz().GetText("InGameUI_013"));
  view->m_FightBtn->m_title->SetText(Lz().GetText("Common_001"));
  view->m_heroInfo->m_inftTip->m_finfo1->SetText(Lz().GetText("InGameUI_031"));
  TrackSdkUtility::ad_show("GetGearRefresh");
}
