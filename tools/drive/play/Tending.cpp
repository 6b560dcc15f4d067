// The command `tend`: what a player does in the lobby between battles, by real taps. It takes what the game gives and
// spends it on growth, but buys nothing. It leaves off as soon as a tutorial points at something, so that a script can
// `follow` it.
#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "kernel/ui/UIModule.h"
#include "lobby/LobbyTab.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/progression/Formation.h"
#include "playerdata/progression/HeroGrowth.h"
#include "playerdata/save/UserData.h"
#include "toolkit/Component.h"
#include "tools/drive/DriveCommand.h"
#include "tools/drive/Driver.h"
#include "tools/drive/play/LobbyChores.h"
#include "tools/drive/play/LobbyTaps.h"
#include "tools/drive/ui/WidgetPaths.h"
#include "ui/screens/heroes/hub/HeroUI.h"

namespace {

using namespace LobbyTaps;

constexpr int kMostDraws = 3;
constexpr int kMostLevels = 30;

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

/// A kind of draw on the draw page: its page button, its single-draw button, and what pays for one.
struct DrawKind {
  std::string_view pageButton;
  std::string_view drawButton;
  std::string_view currency;
  int price;
};

/// Single draws of that kind, while what it holds pays for them.
void Draw(Driver& driver, const DrawKind& kind) {
  for (int draw = 0; draw < kMostDraws && !IsGuideUp(); ++draw) {
    if (UserItemData_Utility::GetItemCount(kind.currency) < kind.price) return;
    if (!OpenTab(driver, LobbyTab::kDivination)) return;
    TapIfThere(driver, fmt::format("DivinationUI.m_bottomPage.{}", kind.pageButton));
    // The page first shows what its chests hold, in bubbles that cover the draw buttons.
    driver.Wait(kGlance);
    driver.WaitUntil([] { return Top() == "DivinationUI" || IsGuideUp(); }, kLongestWait);
    if (!TapIfThere(driver, fmt::format("DivinationUI.{}", kind.drawButton))) return;
    // The cards turn, and each new one is revealed.
    for (int look = 0; look < 40 && !IsGuideUp(); ++look) {
      driver.Wait(kGlance);
      if (Top() != "DivinationUI" || IsTapCatcherUp()) {
        AnswerLobbyPopUp(driver);
      } else if (!IsPresentingDraw()) {
        break;
      }
    }
  }
}

/// Heroes for gems; gears and kings only for the coupons that the game gives, as a gear draw without one costs gems.
void DrawAll(Driver& driver) {
  Draw(driver, {"m_heroBtn", "m_heroCom.m_lottery1", UserItemType::Gem, ToInt(GameRule("LotteryPrice").F2)});
  Draw(driver, {"m_gearBtn", "m_funGearCom.m_lottery1", UserItemType::GearCoupon, 1});
  Draw(driver, {"m_kingBtn", "m_kingCom.m_lottery1", UserItemType::KingCoupon, 1});
}

/// One level, or at the level cap one star, of the hero that the detail page shows. False if neither was taken.
bool GrowShownHero(Driver& driver, const std::string& hero) {
  const auto growth = [&hero] {
    return std::pair(UserHeroData_Utility::GetHeroLevel(hero), UserHeroData_Utility::GetHeroRare(hero));
  };
  const auto before = growth();
  if (UserHeroData_Utility::IsCanStarUp(hero)) {
    if (!TapInto(driver, "HeroDetailUI.m_btnGroup.m_StartUpBtn", "HeroLvUpUI") ||
        !TapIfThere(driver, "HeroLvUpUI.m_HeroUseBtn"))
      return false;
  } else if (!TapIfThere(driver, "HeroDetailUI.m_btnGroup.m_lvUpBtn") &&
             !TapIfThere(driver, "HeroDetailUI.m_btnGroup.m_lvUpBtn2")) {
    return false;
  }
  return BackTo(driver, "HeroDetailUI") && growth() != before;
}

/// Each hero on the hero page, as far as coins, splinters and cards take it.
void UpgradeHeroes(Driver& driver) {
  const std::vector<std::string> heroes = GetUI<HeroUI>()->heroList;
  for (int index = 0; index < Count(heroes) && !IsGuideUp(); ++index) {
    if (!UserHeroData_Utility::IsCanLevelUp(heroes[index])) continue;
    if (!TapInto(driver, fmt::format("HeroUI.m_HeroList[{}]", index), "HeroDetailUI")) continue;
    for (int step = 0; step < kMostLevels && UserHeroData_Utility::IsCanLevelUp(heroes[index]); ++step) {
      if (!GrowShownHero(driver, heroes[index])) break;
    }
    if (IsGuideUp() || !BackTo(driver, "HeroUI")) return;
  }
}

/// A hero's strength as the army's power counts it.
int Strength(const std::string& hero) {
  const ItemPtr item = UserItemData_Utility::GetItem(hero);
  return item ? UserKingData_Utility::KingOrHeroCombatValue(item->tableID, item->level, item->rare, false, true) : 0;
}

/// Seats the strongest heroes, as a player looks at the power of each. One that is seated keeps its seat while it is
/// among them; a weaker one makes way for a stronger one that sits nowhere.
void SeatTheBest() {
  std::vector<std::string> seats = UserHeroData_Utility::GetGroupList(false, false);
  if (seats.empty()) return;
  const auto isOpen = [](const std::string& seat) { return seat != kLockedSlot; };
  std::vector<std::string> best = UserHeroData_Utility::GetUnlockHeroList();
  std::ranges::stable_sort(best, std::greater{}, Strength);
  const auto open = std::count_if(seats.begin() + 1, seats.end(), isOpen);
  best.resize(std::min(best.size(), static_cast<size_t>(open)));
  for (int seat = 1; seat < Count(seats); ++seat) {
    if (isOpen(seats[seat]) && !Contains(best, seats[seat])) seats[seat].clear();
  }
  std::erase_if(best, [&seats](const std::string& hero) { return Contains(seats, hero); });
  for (int seat = 1; seat < Count(seats) && !best.empty(); ++seat) {
    if (!seats[seat].empty()) continue;
    seats[seat] = best.front();
    best.erase(best.begin());
  }
  UserHeroData_Utility::SaveNewGroup(seats);
}

/// Each chore on the lobby page that it starts from, as long as no tutorial points at something. A page that is not
/// open yet leaves its chores out.
void Tend(Driver& driver, const Words&) {
  if (!UIModule::Instance()->IsShown("BottomUI")) return;  // A tutorial may have led into battle.
  using Chore = void (*)(Driver&);
  const std::pair<int, Chore> chores[] = {{LobbyTab::kMain, ClaimChests},
                                          {LobbyTab::kMain, LobbyChores::ClaimTasks},
                                          {LobbyTab::kMain, LobbyChores::ClaimDifficultyTasks},
                                          {LobbyTab::kMain, DrawAll},
                                          {LobbyTab::kHero, UpgradeHeroes},
                                          {LobbyTab::kHero, LobbyChores::RaiseCastle},
                                          {LobbyTab::kHero, LobbyChores::RaiseGears},
                                          {LobbyTab::kKing, LobbyChores::RaiseKings}};
  for (const auto& [tab, chore] : chores) {
    if (!CloseAllPopUps(driver)) return;
    if (OpenTab(driver, tab)) chore(driver);
    if (IsGuideUp()) return;
  }
  SeatTheBest();
  CloseAllPopUps(driver) && OpenTab(driver, LobbyTab::kMain) && CloseAllPopUps(driver);
}

const DriveCommand kTend(
    "tend",
    "closes what pops up in the lobby, opens the stage chests, claims the sign-in, tasks, "
    "achievements and their chests, draws with gems and coupons, and spends what the player has on heroes, "
    "stars, the wall, the castle, gears and kings (buying nothing); it seats the best heroes and "
    "stops where a tutorial points",
    Tend);

}  // namespace
