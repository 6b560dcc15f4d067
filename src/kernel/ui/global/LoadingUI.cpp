/*
 * Shows the release, a logo and the progress, and reports the start and end of loading once for
 * each object, however often the screen is loaded or hidden.
 */
#include "kernel/ui/global/LoadingUI.h"

#include <utility>

#include "config/ConfigModule.h"
#include "engine/core/Text.h"
#include "kernel/ResPath.h"
#include "services/analytics/SystemEvents.h"
#include "views/UI_BaseLoadingUI.h"

REGISTER_SCREEN(LoadingUI);

void LoadingUI::OnLoad() {
  view->m_ver_Text->SetText(Settings().GetReleaseStr());
  ShowLogo();
  SetProgress(0);
  if (std::exchange(isFirstLoad, false)) TrackSdkUtility::loadingpage_start();
}

void LoadingUI::ShowLogo() {
  // The two logos sit in separate view fields, and only the one for the current platform is
  // filled.
  if (ConfigModule::Instance()->Platform_IsWx()) {
    const bool isAmbrisk = Settings().WechatType == WechatType::Ambrisk;
    view->m_loge_wx->SetUrl(ResPath::GetUIKit_Icon_BaseUI(isAmbrisk ? "logo3" : "logo1"));
  } else {
    view->m_loge_other->SetUrl(ResPath::GetUIKit_Icon_BaseUI("logo"));
  }
}

void LoadingUI::SetProgress(int progress) {
  nowprogress = progress;
  // The bar takes a fraction, so 50 becomes 0.5 here and "50%" in the label.
  view->m_LoadingBar->SetFillAmount(static_cast<float>(progress) * 0.01f);
  view->m_loadingLable->SetText(ToText(progress) + "%");
}

void LoadingUI::Hide() {
  if (std::exchange(isFirstHide, false)) TrackSdkUtility::loadingpage_end();
  GameScreen::Hide();
}
