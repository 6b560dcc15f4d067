/*
 * Shows the release text and a button that opens GMUI, visible at first only if the settings say
 * so.
 */
#include "ui/screens/lobby/home/AlwaysUI.h"

#include "config/ConfigModule.h"
#include "kernel/ui/UIModule.h"
#include "views/UI_AlwaysUI.h"

REGISTER_SCREEN(AlwaysUI);

void AlwaysUI::OnLoad() {
  SetGMBtnVisible(Settings().isGM);
  view->m_GmBtn->onClick.Set(whileLoaded, [] { UIModule::Instance()->ShowUI("GMUI"); });
  view->m_versions->SetText(Settings().GetSimpleReleaseStr());
}

void AlwaysUI::SetGMBtnVisible(bool visible) {
  // Without a view the call does nothing.
  if (view) view->m_GmBtn->SetVisible(visible);
}
