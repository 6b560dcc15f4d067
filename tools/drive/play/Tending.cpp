// The command `tend`: what a player does in the lobby between battles, by real taps. It leaves off as soon as a
// tutorial points at something, so that a script can `follow` it.
#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "kernel/ui/UIModule.h"
#include "lobby/LobbyTab.h"
#include "lobby/tutorials/overlay/GuideUI.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/progression/Formation.h"
#include "playerdata/progression/HeroGrowth.h"
#include "toolkit/Component.h"
#include "tools/drive/DriveCommand.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ui/WidgetPaths.h"
#include "ui/screens/heroes/hub/HeroUI.h"

namespace {

constexpr double kGlance = 0.5;
constexpr double kLongestWait = 10;
constexpr int kMostPopUps = 50;
constexpr int kMostDraws = 3;
constexpr int kMostLevels = 30;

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

bool IsGuideUp() { return ShownUI<GuideUI>() != nullptr; }
std::string Top() { return UIModule::Instance()->GetNowTopUIName(); }

bool IsLobbyPage(std::string_view screen) { return std::ranges::find(kPageOfTab, screen) != std::end(kPageOfTab); }

/// It never counts as the top screen, and takes a tap only after a moment.
bool IsTapCatcherUp() { return UIModule::Instance()->IsShown("KeepUI"); }

/// False if it is not there, or covered.
bool TapIfThere(Driver& driver, std::string_view path) {
  const Ptr<ui::Widget> widget = FindWidget(path);
  const std::optional<Vec2> point = widget && widget->IsOnScreen() ? TapPointOf(*widget) : std::nullopt;
  if (point) driver.Tap(*point);
  return point.has_value();
}

/// Answers the pop-up on top, or closes it as the system's back gesture would. False if a lobby page is on top.
bool AnswerLobbyPopUp(Driver& driver) {
  if (IsTapCatcherUp()) {
    driver.Wait(kGlance);
    TapIfThere(driver, "KeepUI");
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
    UIModule::Instance()->HideUI(top);
  }
  driver.Wait(kGlance);
  return true;
}

bool IsPopUpOnTop() {
  const std::string top = Top();
  return IsTapCatcherUp() || (!top.empty() && !IsLobbyPage(top));
}

/// Until nothing more comes for a while. False if a guide came up meanwhile.
bool CloseAllPopUps(Driver& driver) {
  constexpr double kQuietSeconds = 1.1;  // Longer than the period of the lobby's slowest check.
  for (int count = 0;; ++count) {
    driver.WaitUntil([] { return IsGuideUp() || IsPopUpOnTop(); }, kQuietSeconds);
    // The request for a rating comes above everything, the tutorials included.
    if (UIModule::Instance()->IsShown("RatingUI") && TapIfThere(driver, "RatingUI.m_exitBtn")) driver.Wait(kGlance);
    if (IsGuideUp()) return false;
    if (!IsPopUpOnTop()) return true;
    if (count == kMostPopUps) throw DriveError(Top() + " keeps coming");
    AnswerLobbyPopUp(driver);
  }
}

bool OpenTab(Driver& driver, int tab) {
  if (Top() == kPageOfTab[tab]) return true;
  if (!TapIfThere(driver, kTabPaths[tab])) return false;
  return driver.WaitUntil([tab] { return Top() == kPageOfTab[tab] || IsGuideUp(); }, kLongestWait) && !IsGuideUp();
}

void ClaimChests(Driver& driver) {
  constexpr std::string_view kChest = "CoverUI.m_midFunCom.m_chestBox";
  for (int chest = 0; chest < 3 && !IsGuideUp(); ++chest) {
    const Ptr<ui::Component> box = As<ui::Component>(FindWidget(kChest));
    const Ptr<ui::Controller> claimable = box ? box->FindController("isCanGet") : nullptr;
    if (!claimable || claimable->Index() != 1 || !TapIfThere(driver, kChest)) return;
    driver.Wait(kGlance);
    if (!CloseAllPopUps(driver)) return;
  }
}

bool IsPresentingDraw() {
  const Ptr<ui::Component> draws = As<ui::Component>(FindWidget("DivinationUI"));
  const Ptr<ui::Controller> presenting = draws ? draws->FindController("cInAnim") : nullptr;
  return presenting && presenting->Index() == 1;
}

/// Single hero draws, while the gems pay for them.
void DrawHeroes(Driver& driver) {
  const int price = ToInt(GameRule("LotteryPrice").F2);
  for (int draw = 0; draw < kMostDraws && !IsGuideUp(); ++draw) {
    if (UserItemData_Utility::GetItemCount(UserItemType::Gem) < price) return;
    if (!OpenTab(driver, LobbyTab::kDivination)) return;
    TapIfThere(driver, "DivinationUI.m_bottomPage.m_heroBtn");
    if (!TapIfThere(driver, "DivinationUI.m_heroCom.m_lottery1")) return;
    // The cards turn, and each new hero is revealed.
    for (int look = 0; look < 40 && !IsGuideUp(); ++look) {
      driver.Wait(kGlance);
      if (Top() != "DivinationUI") {
        AnswerLobbyPopUp(driver);
      } else if (!IsPresentingDraw()) {
        break;
      }
    }
  }
}

/// Each hero on the hero page, as far as coins and splinters take it.
void UpgradeHeroes(Driver& driver) {
  if (IsGuideUp() || !OpenTab(driver, LobbyTab::kHero)) return;
  const std::vector<std::string> heroes = GetUI<HeroUI>()->heroList;
  for (int index = 0; index < Count(heroes) && !IsGuideUp(); ++index) {
    if (!UserHeroData_Utility::IsCanLevelUp(heroes[index])) continue;
    if (!TapIfThere(driver, fmt::format("HeroUI.m_HeroList[{}]", index))) continue;
    if (!driver.WaitUntil([] { return Top() == "HeroDetailUI" || IsGuideUp(); }, kLongestWait) || IsGuideUp()) return;
    for (int level = 0; level < kMostLevels && UserHeroData_Utility::IsCanLevelUp(heroes[index]) && !IsGuideUp();
         ++level) {
      if (!TapIfThere(driver, "HeroDetailUI.m_btnGroup.m_lvUpBtn") &&
          !TapIfThere(driver, "HeroDetailUI.m_btnGroup.m_lvUpBtn2"))
        break;
      driver.Wait(kGlance);
      while (!IsGuideUp() && Top() != "HeroDetailUI" && AnswerLobbyPopUp(driver)) {
      }
    }
    if (IsGuideUp()) return;
    if (Top() == "HeroDetailUI") TapIfThere(driver, "HeroDetailUI.m_CloseBtn");
    driver.WaitUntil([] { return Top() == "HeroUI" || IsGuideUp(); }, kLongestWait);
  }
}

/// Puts the strongest heroes that sit nowhere into the open seats.
void SeatTheBest() {
  std::vector<std::string> seats = UserHeroData_Utility::GetGroupList(false, false);
  std::vector<std::string> idle;
  for (const std::string& hero : UserHeroData_Utility::GetUnlockHeroList()) {
    if (!Contains(seats, hero)) idle.push_back(hero);
  }
  std::ranges::sort(idle, std::greater{},
                    [](const std::string& hero) { return UserHeroData_Utility::GetHeroLevel(hero); });
  for (int seat = 1; seat < Count(seats) && !idle.empty(); ++seat) {
    if (!seats[seat].empty()) continue;
    seats[seat] = idle.front();
    idle.erase(idle.begin());
  }
  UserHeroData_Utility::SaveNewGroup(seats);
}

void Tend(Driver& driver, const Words&) {
  if (!UIModule::Instance()->IsShown("BottomUI")) return;  // A tutorial may have led into battle.
  const auto backToMain = [&] { return CloseAllPopUps(driver) && OpenTab(driver, LobbyTab::kMain); };
  if (!backToMain()) return;
  ClaimChests(driver);
  DrawHeroes(driver);
  if (!backToMain()) return;
  UpgradeHeroes(driver);
  SeatTheBest();
  backToMain() && CloseAllPopUps(driver);
}

const DriveCommand kTend("tend",
                         "closes what pops up in the lobby, opens the stage chests, draws heroes, levels them and "
                         "seats the best; it stops where a tutorial points",
                         Tend);

}  // namespace
