/*
 * Wires a confirmation pop-up: two buttons close it, the yes button runs the platform's sign-out.
 */
#include "ui/screens/profile/account/LogoutUI.h"

#include "services/platform/PlatformModule.h"
#include "views/UI_LogoutUI.h"

REGISTER_SCREEN(LogoutUI);

void LogoutUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_noBtn);
  HideOnClick(view->m_closeBtn2);
  OnClick(view->m_yesBtn, PlatformModule::Signout);
}
