/*
 * Offers three sign-in buttons and closes once a Google or Facebook id is in the save. The sign-in
 * functions return nothing to this screen, so Update polls the user document about once a second
 * and refreshUI redraws the buttons from it.
 */
#include "ui/screens/profile/account/SignInUI.h"

#include "config/ConfigModule.h"
#include "kernel/MyTime.h"
#include "playerdata/save/UserData.h"
#include "services/platform/PlatformModule.h"
#include "ui/screens/profile/account/LogoutUI.h"
#include "views/UI_SignInUI.h"

REGISTER_SCREEN(SignInUI);

void SignInUI::OnLoad() {
  PopIn();
  view->m_Mode->SetIndex(ConfigModule::Instance()->Platform_IsAnd());
  HideOnClick(view->m_closeBtn2);
  HideOnClick(view->m_CloseBtn);

  // The id is read through the member pointer at the click, not here, so an account linked while
  // the screen is open no longer starts a sign-in.
  const auto wireProvider = [this](Ptr<ui::Widget> button, std::string UserData::*account, void (*signIn)()) {
    OnClick(button, [account, signIn] {
      if ((UserDoc().*account).empty()) signIn();
    });
  };
  wireProvider(view->m_googleBtn, &UserData::googleOpenId, PlatformModule::GoogleSignIn);
  wireProvider(view->m_FaceBookBtn, &UserData::facebookOpenId, PlatformModule::FacebookSignIn);
  wireProvider(view->m_appleBtn, &UserData::appleOpenId, PlatformModule::AppleSignIn);
  OnClick(view->m_CancelAccountBtn, [] { ShowUI<LogoutUI>(); });
  refreshUI();
}

void SignInUI::Update() {
  constexpr float kRefreshSeconds = 1;
  time += MyTime::deltaTime();
  if (time <= kRefreshSeconds) return;
  time = 0;
  refreshUI();
}

void SignInUI::refreshUI() {
  const UserData& save = UserDoc();
  view->m_CancelAccountBtn->SetVisible(false);
  view->m_appleBtn->m_c1->SetIndex(!save.appleOpenId.empty());
  view->m_googleBtn->m_c1->SetIndex(!save.googleOpenId.empty());
  view->m_FaceBookBtn->m_c1->SetIndex(!save.facebookOpenId.empty());
  // OnLoad runs this too, so a save that is already linked closes the screen as it opens.
  if (!save.googleOpenId.empty() || !save.facebookOpenId.empty()) Hide();
}
