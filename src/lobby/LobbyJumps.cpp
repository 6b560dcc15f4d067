/*
 * Turns a target name left in the shared UICommon_Utility fields into tab requests and opened
 * screens. Update first retries a draw page that is still waiting, then takes the new request,
 * hides what lies in the way and tries the screen, store and holiday handlers before the jump
 * table. Tabs are only requested here and switch later, so the draws may not be shown yet when a
 * jump wants one of their pages; its number then waits in pendingDivinationJumpType.
 */
#include "lobby/LobbyJumps.h"

#include <map>
#include <utility>

#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/GoTargetUIType.h"
#include "config/vocabulary/JumpUIType.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/Jumps.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "lobby/HolidayScreens.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/stages/StageProgress.h"
#include "ui/screens/events/EventScreens.h"
#include "ui/screens/heroes/draws/DivinationUI.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "ui/screens/lobby/home/CoverUI.h"
#include "ui/screens/lobby/home/TopUI.h"
#include "ui/screens/profile/funds/AllFundUI.h"
#include "ui/screens/profile/tasks/TaskUI.h"
#include "ui/screens/shop/ShopUI.h"

namespace {

void Refuse(std::string_view reason = "Tip_015") { UI_Utility::ShowTip(Lz().GetText(reason)); }

// The lock is checked before the request, so a locked tab gives the tip and the current page
// stays.
void GoToTab(int tab) { GetUI<BottomUI>()->isLock(tab) ? Refuse() : BottomUI::RequestTab(tab); }

void OpenOverMainPage(std::string_view uiName) {
  BottomUI::RequestTab(LobbyTab::kMain);
  UIModule::Instance()->ShowUI(uiName);
}

void GoToFund(int type) {
  // Only the endless fund moves the lobby to the main page; the others open over the current tab.
  if (type == AllFundUI::kEndlessFund) BottomUI::RequestTab(LobbyTab::kMain);
  if (const Ptr<AllFundUI> funds = ShowUI<AllFundUI>()) funds->Init(type);
}

void GoToTasks(int tab) {
  OpenOverMainPage(TaskUI::UIName);
  if (const Ptr<TaskUI> tasks = ShownUI<TaskUI>()) tasks->ChooseTab(tab);
}

void GoToGiftPacks() {
  constexpr int kGiftPackPage = 0;
  BottomUI::RequestTab(LobbyTab::kShop);
  const Ptr<ShopUI> shop = GetUI<ShopUI>();
  if (!shop) return;
  shop->setIndex = kGiftPackPage;
  // GoTargetUIDeal clears this ID only after the jump has returned, so it can still be read here.
  if (!UICommon_Utility::goTargetUIShopID.empty()) shop->JumpToShop(UICommon_Utility::goTargetUIShopID);
}

void GoToDifficulty(int difficulty) {
  // The level is stored before the main page is told, as SetDifficulty gets no argument.
  UserStageData_Utility::SetLevelDegree(difficulty);
  BottomUI::RequestTab(LobbyTab::kMain);
  GetUI<CoverUI>()->SetDifficulty();
  GetUI<CoverUI>()->PlayDifficultySceneAnim();
}

/// The event that was asked for if it is open, else the first that is. With `preferUIType` it is enough that its
/// screens are.
std::string GetGoTargetTimeActivityType(bool preferUIType) {
  using namespace UserActivity_Utility;
  const std::string& wanted = UICommon_Utility::goTargetTimeActivityType;
  if (preferUIType ? IsTimeActivityUIOpen(wanted) : IsTimeActivityOpen(wanted)) return wanted;
  return preferUIType ? GetFirstOpenTimeActivityUIType() : GetFirstOpenTimeActivityType();
}

void OpenHolidayHub(const std::string& holiday) {
  BottomUI::RequestTab(LobbyTab::kMain);
  UserActivity_Utility::ShowAndInitTimeActivityMainUI(holiday);
}

void GoToHolidayPacks(const std::string& holiday) {
  const std::string shopType = UserActivity_Utility::GetTimeActivityGiftPackShopType(holiday);
  for (const auto& pack : ShopDataHandler::Instance().GetTypeShopDataList(shopType, -1, true, "once")) {
    // Sold-out packs are skipped: with 0, 2 and 1 purchases left, the second pack is opened. The
    // hub opens only once a pack is found, so when all are sold out the lobby stays where it was
    // and shows the tip.
    if (UserGiftBagData_Utility::GetRemainingPurchaseCount(pack->ID) <= 0) continue;
    OpenHolidayHub(holiday);
    auto* screen = ShowEventScreen<TimeActivityGiftBagScreen>(HolidayScreens::NameOf("GiftBagUI", holiday));
    if (screen) screen->Init(holiday, pack->ID);
    return;
  }
  Refuse("ShopUI_039");
}

}  // namespace

void LobbyJumps::Update() {
  // A page left from an earlier frame gets its chance first, because a new draw jump would
  // overwrite it.
  TryApplyPendingDivinationJump();
  GoTargetUIDeal();
}

void LobbyJumps::GoTargetUIDeal() {
  using namespace UICommon_Utility;
  // The exchange empties the field as it is read, so the next frame does not carry out the same
  // request again.
  const std::string target = std::exchange(goTargetUI, {});
  if (target.empty()) return;

  // The list is taken whole before anything is hidden, so a screen that touches it while closing
  // cannot disturb the loop.
  for (const std::string& uiName : std::exchange(goTargetHideUIs, {})) {
    if (UIModule::Instance()->IsShown(uiName)) UIModule::Instance()->HideUI(uiName);
  }
  // Checked after the listed screens are gone, since one of them may have lain on top of the
  // tasks.
  if (UIModule::Instance()->GetNowTopUIName() == TaskUI::UIName) HideUI<TaskUI>();

  // The first handler that returns true ends the search, even if it refused the jump with a tip.
  // JumpUI gets only the names that none of the three knows.
  if (!GoToScreen(target) && !GoToStore(target) && !GoToHoliday(target)) JumpUI(target);
  goTargetUIShopID.clear();
  goTargetTimeActivityType.clear();
}

bool LobbyJumps::GoToScreen(std::string_view target) {
  if (target == "HeroUI") {
    GoToTab(LobbyTab::kHero);
  } else if (target == ShopUI::UIName) {
    GoToTab(LobbyTab::kShop);
  } else if (target == DivinationUI::UIName) {
    // A locked tab is passed on just for its tip. An unlocked one is requested only with the main
    // page on top; otherwise nothing happens, yet the target counts as handled.
    if (GetUI<BottomUI>()->isLock(LobbyTab::kDivination) ||
        UIModule::Instance()->GetNowTopUIName() == CoverUI::UIName) {
      GoToTab(LobbyTab::kDivination);
    }
  } else if (target == "FunGearUI") {
    UICommon_Utility::GetJumpUIIsUnLock(target) ? GoToDraw(DivinationUI::kGearDraw) : Refuse();
  } else if (target == "TimeLimitedBuffUI" || target == "VipUI") {
    UIModule::Instance()->ShowUI(target);
  } else {
    return false;
  }
  return true;
}

bool LobbyJumps::GoToStore(std::string_view target) {
  using namespace GoTargetUIType;
  if (target != BuyStamina && target != GetCoin && target != GetGem && target != GetNoAd) return false;
  GetUI<TopUI>()->GotoShop(target);
  return true;
}

bool LobbyJumps::GoToHoliday(std::string_view target) {
  constexpr std::string_view kPrefix = "TimeActivity";
  // "TimeActivityShopUI" gives "ShopUI". A name without the prefix gives an empty kind, which
  // matches nothing and leaves the target to JumpUI.
  const std::string_view kind = target.starts_with(kPrefix) ? target.substr(kPrefix.size()) : "";
  if (kind != "RiskUI" && kind != "DrawUI" && kind != "ShopUI" && kind != "GiftBagUI") return false;

  // The shop stays open after the play period, for what is left to spend.
  const std::string holiday = GetGoTargetTimeActivityType(/*preferUIType=*/kind == "ShopUI");
  if (holiday.empty()) {
    Refuse();
  } else if (kind == "GiftBagUI") {
    GoToHolidayPacks(holiday);
  } else {
    OpenHolidayHub(holiday);
    if (auto* screen = ShowEventScreen<TimeActivityScreen>(HolidayScreens::NameOf(kind, holiday)))
      screen->Init(holiday);
  }
  return true;
}

void LobbyJumps::JumpUI(std::string_view target) {
  using namespace JumpUIType;
  // Kept out of the table so that the tab's own lock decides, not GetJumpUIIsUnLock.
  if (target == Jump_KingUI) return GoToTab(LobbyTab::kKing);

  const std::map<std::string_view, Action> jumps = {
      {Jump_Fund, [] { GoToFund(AllFundUI::kLevelFund); }},
      {Jump_RiskFun, [] { GoToFund(AllFundUI::kAdventureFund); }},
      {Jump_End_Fund, [] { GoToFund(AllFundUI::kEndlessFund); }},
      {Jump_Shop_GiftBag, GoToGiftPacks},
      {Jump_Call_Hero, [this] { GoToDraw(DivinationUI::kHeroDraw); }},
      {Jump_Call_King, [this] { GoToDraw(DivinationUI::kKingDraw); }},
      {Jump_Call_FunGen, [this] { GoToDraw(DivinationUI::kGearDraw); }},
      {Jump_Cover, [] { BottomUI::RequestTab(LobbyTab::kMain); }},
      {Jump_Cover_Ordinar, [] { GoToDifficulty(Difficulty::kNormal); }},
      {Jump_Cover_Elite, [] { GoToDifficulty(Difficulty::kElite); }},
      {Jump_Cover_DreamNightmare, [] { GoToDifficulty(Difficulty::kNightmare); }},
      {Jump_OptForDifficulty, [] { OpenOverMainPage("OptForDifficultyUI"); }},
      {Jump_Endless, [] { OpenOverMainPage("EndlessUI"); }},
      {Jump_StickerUI, [] { OpenOverMainPage("StickerUI"); }},
      {Jump_Task_Day, [] { GoToTasks(TaskUI::kDailyTab); }},
      {Jump_Task_Week, [] { GoToTasks(TaskUI::kWeeklyTab); }},
      {Jump_HolidayNewYear, [] { OpenHolidayHub(GetGoTargetTimeActivityType(/*preferUIType=*/true)); }},
  };
  const auto jump = jumps.find(target);
  // A name that is not in the table is dropped without a tip; a known but locked one is refused.
  if (jump != jumps.end()) UICommon_Utility::GetJumpUIIsUnLock(target) ? jump->second() : Refuse();
}

void LobbyJumps::GoToDraw(int page) {
  BottomUI::RequestTab(LobbyTab::kDivination);
  pendingDivinationJumpType = page;
  // Succeeds at once if the draws are already shown; otherwise the page waits for Update.
  TryApplyPendingDivinationJump();
}

void LobbyJumps::TryApplyPendingDivinationJump() {
  // This tests whether a page is stored, not its number, so a page 0 would count too.
  if (!pendingDivinationJumpType) return;
  // The page is given up only once the draws are shown, and before JumpTypeUI runs, so each jump
  // turns the page once.
  if (const Ptr<DivinationUI> draws = ShownUI<DivinationUI>())
    draws->JumpTypeUI(*std::exchange(pendingDivinationJumpType, {}));
}
