/*
 * Finds widgets by path, taps them and deals with the screens that come up in between. TapInto and
 * OpenTab go forward and wait for the expected screen; BackTo and CloseAllPopUps go back by
 * calling AnswerLobbyPopUp until the way is free. A guide has precedence: these four report false
 * when they find one, and leave it to the caller to stop.
 */
#include "tools/drive/play/LobbyTaps.h"

#include "engine/core/List.h"
#include "kernel/ui/UIModule.h"
#include "lobby/LobbyTab.h"
#include "lobby/tutorials/overlay/GuideUI.h"
#include "tools/drive/DriveCommand.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ui/WidgetPaths.h"

namespace LobbyTaps {
namespace {

// Limits both loops that answer pop-ups, so one that reopens each time ends in an error and not in
// an endless run.
constexpr int kMostPopUps = 50;

// Indexed by LobbyTab like kPageOfTab below; the two arrays must keep the same order.
constexpr std::string_view kTabPaths[LobbyTab::kCount] = {
    "BottomUI.m_BottomCom.m_tShopBtn", "BottomUI.m_BottomCom.m_tDivinationBtn", "BottomUI.m_BottomCom.m_tMainBtn",
    "BottomUI.m_BottomCom.m_tHeroBtn", "BottomUI.m_BottomCom.m_tKingBtn"};
constexpr std::string_view kPageOfTab[LobbyTab::kCount] = {"ShopUI", "DivinationUI", "CoverUI", "HeroUI", "KingUI"};

/// What a player taps to answer a pop-up, in order of preference.
constexpr std::string_view kAnswers[] = {"m_queRenBtn", "m_winOkBtn", "m_OKBtn",     "m_YesBtn",
                                         "m_btn_Get",   "m_CloseBtn", "m_closeBtn2", "m_closeBtn",
                                         "m_btn_Close", "m_BtnClose", "m_btn_Affirm"};

/// Pages whose way out lies on a frame around them.
constexpr std::pair<std::string_view, std::string_view> kFramedPages[] = {
    {"CastleDetailUI", "CastleTabUI.m_CloseBtn"},
    {"SkinCastleUI", "CastleTabUI.m_CloseBtn"},
    {"SkinCastleSkillUI", "CastleTabUI.m_CloseBtn"}};

/// These close at a tap anywhere, once they have shown what they bring.
constexpr std::string_view kTapAnywhere[] = {"UnlockNewBtnUI", "ShowGetNewHeroUI"};

// The tap catcher needs its own test, as it does not show up in Top. An empty name means that
// nothing is on top.
bool IsPopUpOnTop() {
  const std::string top = Top();
  return IsTapCatcherUp() || (!top.empty() && !IsLobbyPage(top));
}

}  // namespace

bool IsTapCatcherUp() { return UIModule::Instance()->IsShown("KeepUI"); }

bool IsGuideUp() { return ShownUI<GuideUI>() != nullptr; }
std::string Top() { return UIModule::Instance()->GetNowTopUIName(); }

bool IsLobbyPage(std::string_view screen) { return std::ranges::find(kPageOfTab, screen) != std::end(kPageOfTab); }

bool IsThere(std::string_view path) {
  const Ptr<ui::Widget> widget = FindWidget(path);
  return widget && widget->IsOnScreen() && TapPointOf(*widget).has_value();
}

// True means that a tap was sent, not that it had an effect; callers check for that themselves.
bool TapIfThere(Driver& driver, std::string_view path) {
  const Ptr<ui::Widget> widget = FindWidget(path);
  const std::optional<Vec2> point = widget && widget->IsOnScreen() ? TapPointOf(*widget) : std::nullopt;
  if (point) driver.Tap(*point);
  return point.has_value();
}

bool AnswerLobbyPopUp(Driver& driver) {
  if (IsTapCatcherUp()) {
    driver.Wait(kGlance);
    TapIfThere(driver, "KeepUI");
    // True even if the tap found nothing, so that the caller's loop looks again.
    return true;
  }
  const std::string top = Top();
  if (top.empty() || IsLobbyPage(top)) return false;
  if (std::ranges::find(kTapAnywhere, top) != std::end(kTapAnywhere)) {
    driver.Wait(1);  // Their show runs first.
    if (!TapIfThere(driver, top)) UIModule::Instance()->HideUI(top);
  } else if (const auto framed =
                 std::ranges::find(kFramedPages, top, &std::pair<std::string_view, std::string_view>::first);
             framed != std::end(kFramedPages)) {
    if (!TapIfThere(driver, framed->second)) UIModule::Instance()->HideUI(top);
  } else if (std::ranges::none_of(kAnswers, [&](std::string_view answer) {
               return TapIfThere(driver, fmt::format("{}.{}", top, answer));
             })) {
    // Without a known button the screen is hidden directly, or the callers' loops would meet it
    // again and again.
    UIModule::Instance()->HideUI(top);
  }
  driver.Wait(kGlance);
  return true;
}

bool CloseAllPopUps(Driver& driver) {
  constexpr double kQuietSeconds = 1.1;  // Longer than the period of the lobby's slowest check.
  for (int count = 0;; ++count) {
    // One look is not enough, since the next pop-up may be delayed. Only when this wait passes
    // without any is the lobby taken to be quiet.
    driver.WaitUntil([] { return IsGuideUp() || IsPopUpOnTop(); }, kQuietSeconds);
    // The request for a rating comes above everything, the tutorials included.
    if (UIModule::Instance()->IsShown("RatingUI") && TapIfThere(driver, "RatingUI.m_exitBtn")) driver.Wait(kGlance);
    if (IsGuideUp()) return false;
    if (!IsPopUpOnTop()) return true;
    // Fifty pop-ups are answered; finding another one after them is the error.
    if (count == kMostPopUps) throw DriveError(Top() + " keeps coming");
    AnswerLobbyPopUp(driver);
  }
}

// The tab is used as an index without a check, so it must lie between 0 and LobbyTab::kCount - 1.
bool OpenTab(Driver& driver, int tab) {
  if (Top() == kPageOfTab[tab]) return true;
  if (!TapIfThere(driver, kTabPaths[tab])) return false;
  // A guide ends the wait early and then turns the result to false, even if the page has come up.
  return driver.WaitUntil([tab] { return Top() == kPageOfTab[tab] || IsGuideUp(); }, kLongestWait) && !IsGuideUp();
}

bool TapInto(Driver& driver, std::string_view path, std::string_view screen) {
  if (!TapIfThere(driver, path)) return false;
  return driver.WaitUntil([screen] { return Top() == screen || IsGuideUp(); }, kLongestWait) && !IsGuideUp();
}

bool BackTo(Driver& driver, std::string_view screen) {
  for (int count = 0; count < kMostPopUps; ++count) {
    // Gives the last tap time to take effect; without it, the old screen could still be on top and
    // pass for the result.
    driver.Wait(kGlance);
    if (IsGuideUp()) return false;
    if (Top() == screen && !IsTapCatcherUp()) return true;
    // Without this check, pop-ups would be answered for a screen that is no longer there to return
    // to.
    if (!UIModule::Instance()->IsShown(screen) || !AnswerLobbyPopUp(driver)) return false;
  }
  throw DriveError(Top() + " keeps coming over " + std::string(screen));
}

}  // namespace LobbyTaps
