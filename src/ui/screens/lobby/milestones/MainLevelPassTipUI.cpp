/*
 * Writes the challenge value into the second line of the pop-up when it loads, and lets the OK
 * button close it.
 */
#include "ui/screens/lobby/milestones/MainLevelPassTipUI.h"

#include "config/tables/text/LocalizationData.h"
#include "playerdata/endless/EndlessDay.h"
#include "views/UI_MainLevelPassTipUI.h"

REGISTER_SCREEN(MainLevelPassTipUI);

void MainLevelPassTipUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_okBtn);
  view->m_line2->SetText(
      Lz().GetTextByParam("GuideTip15_003", {ToText(UserEndlessData_Utility::MainLevelPassChallengeValue())}));
}
