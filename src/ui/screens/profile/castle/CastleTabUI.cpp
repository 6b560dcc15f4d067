/*
 * Switches between the castle's three pages and keeps the backdrop in step with them. ShowPage
 * marks the tab, adjusts the backdrop, hides the other pages and shows the chosen one.
 * RefreshAround is static, so the pages can call it after a change without holding the tab bar.
 */
#include "ui/screens/profile/castle/CastleTabUI.h"

#include "kernel/ui/UIModule.h"
#include "playerdata/progression/RedDotData_Utility.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "ui/screens/heroes/hub/HeroUI.h"
#include "ui/screens/profile/castle/CastleTabBgUI.h"
#include "views/UI_CastleTabBgUI.h"
#include "views/UI_CastleTabUI.h"

REGISTER_SCREEN(CastleTabUI);

namespace {

// Indexed by Page, so the order must match the enum.
constexpr const char* kPageScreens[] = {"CastleDetailUI", "SkinCastleUI", "SkinCastleSkillUI"};

}  // namespace

void CastleTabUI::OnLoad() {
  UserCastleData_Utility::EnsureCastleSkinData();
  OnClick(view->m_CloseBtn, [this] { Close(); });
  OnClick(view->m_btn_tab1, [this] { ShowPage(kUpgradePage); });
  OnClick(view->m_btn_tab2, [this] { ShowPage(kSkinPage); });
  OnClick(view->m_btn_tab3, [this] { ShowPage(kSkillPage); });
  // Loaded here so that ShowPage finds a backdrop to adjust; OnUnLoad takes it down again.
  ShowUI<CastleTabBgUI>();
}

void CastleTabUI::OnUnLoad() { HideUI<CastleTabBgUI>(); }

void CastleTabUI::ShowPage(Page page) {
  view->m_btn_tab1->m_c_ing->SetIndex(page == kUpgradePage);
  view->m_btn_tab2->m_c_ing->SetIndex(page == kSkinPage);
  view->m_btn_tab3->m_c_ing->SetIndex(page == kSkillPage);
  if (const Ptr<CastleTabBgUI> backdrop = ShownUI<CastleTabBgUI>()) {
    backdrop->view->m_c_isShowTag->SetIndex(page == kSkinPage);
    backdrop->view->m_caslteCom->SetVisible(page != kUpgradePage);
    // Returns the backdrop to the player's own skin. The skin page is left out, so what the
    // backdrop shows there stays.
    if (page != kSkinPage) backdrop->RendererFresh();
  }

  UIModule& screens = *UIModule::Instance();
  for (int other = 0; other < kPageCount; ++other) {
    if (other != page) screens.HideUI(kPageScreens[other]);
  }
  // CastleDetailUI calls ShowPage from its OnShow, so a page already on screen must not be shown
  // again.
  if (!screens.IsShown(kPageScreens[page])) screens.ShowUI(kPageScreens[page]);
  RendererFresh();
}

void CastleTabUI::RendererFresh() {
  view->m_btn_tab2->m_redCom->SetVisible(RedDotData_Utility::CastleSkinPageRedPoint());
  view->m_btn_tab3->m_redCom->SetVisible(RedDotData_Utility::CastleSkinSkillRedPoint());
}

void CastleTabUI::RefreshAround() {
  // Both screens are optional here, and one that is not shown is skipped.
  if (const Ptr<CastleTabUI> tabs = ShownUI<CastleTabUI>()) tabs->RendererFresh();
  if (const Ptr<HeroUI> hub = ShownUI<HeroUI>()) {
    hub->refreshCastleInfo();
    // Must be set before the refresh below, which it is meant for.
    hub->nextShowSkik = true;  // The castle's pages show a change of the combat value themselves.
    hub->refreshCombetValue();
  }
}

void CastleTabUI::Close() {
  // The pages are separate screens and do not go away with the tab bar, so they are hidden by
  // name.
  for (const char* page : kPageScreens) UIModule::Instance()->HideUI(page);
  Hide();
  RefreshAround();
}
