/*
 * Works out which lobby buttons carry a red dot, and for some of them whether it pulses, by asking
 * the player data anew each time. Refresh runs one function per button or tab, and each skips a
 * view that is missing, so a closed page costs nothing but its update. The two forms of ShowDot
 * differ in the pulse: one leaves it alone, the other sets it from a seen flag. For the shop and
 * the sprint a waiting reward overrides that flag, so those dots go on pulsing after a look.
 */
#include "lobby/LobbyRedDots.h"

#include <algorithm>

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/ShopData.h"
#include "config/vocabulary/CycleActivityType.h"
#include "config/vocabulary/TaskType.h"
#include "kernel/MyTime.h"
#include "playerdata/draws/UserDivinationData_Utility.h"
#include "playerdata/draws/UserFunGearData_Utility.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/offers/UserGiftBagData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/progression/HeroGrowth.h"
#include "playerdata/progression/RedDotData_Utility.h"
#include "playerdata/progression/SeenRedDots.h"
#include "playerdata/stages/UserPratolData_Utility.h"
#include "playerdata/stores/UserDiamondStoreData_Utility.h"
#include "playerdata/stores/UserFundData_Utility.h"
#include "playerdata/tasks/TaskBoards.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "ui/screens/lobby/home/CoverUI.h"
#include "views/UI_BottomUI.h"
#include "views/UI_CoverUI.h"

namespace LobbyRedDots {
namespace {

using UserDailyBuffData_Utility::GetRedPosClick;
using namespace UserCycleActivityData_Utility;
using namespace UserGiftBagData_Utility;

/// The tab bar, while it is shown.
Ptr<UI_BottomCom> Tabs() {
  // The view is tested along with the bar, so callers have a single pointer to check.
  const Ptr<BottomUI> bar = ShownUI<BottomUI>();
  return bar && bar->view ? bar->view->m_BottomCom.Get() : nullptr;
}

/// The main page, while it is shown.
Ptr<UI_CoverUI> ShownCover() {
  const Ptr<CoverUI> cover = ShownUI<CoverUI>();
  return cover ? cover->view.Get() : nullptr;
}

/// The main page while it has a view, shown or not.
Ptr<UI_CoverUI> CoverView() {
  const Ptr<CoverUI> cover = GetUI<CoverUI>();
  return cover ? cover->view.Get() : nullptr;
}

/// Leaves the dot's pulse as it is.
void ShowDot(Ptr<UI_RedCom> dot, bool isShown) { dot->SetVisible(isShown); }

/// A seen dot stops pulsing.
void ShowDot(Ptr<UI_RedCom> dot, bool isShown, bool wasSeen) {
  dot->SetVisible(isShown);
  // Page 0 is the pulsing state and page 1 the still one.
  dot->m_c1_hint_->SetIndex(wasSeen);
}

bool HasFundReward() { return UserFundData_Utility::IsShowFundUIRedPoint(/*mode=*/0); }

void IsShowHeroUIRedPoin() {
  if (const Ptr<UI_BottomCom> tabs = Tabs()) {
    // The seen flag is a negated check here, not a recorded click: the dot pulses while that check
    // holds, and a dot shown for another reason stands still.
    ShowDot(tabs->m_tHeroBtn->m_redPoint,
            UserHeroData_Utility::IsShowHeroBtnRedPoin() || RedDotData_Utility::IsShowFunGearRedPiont(),
            !UserDailyBuffData_Utility::GetIsShowHeroLevelUpOrStarUpRedPos());
  }
}

void IsShowKingUIRedPoin() {
  if (const Ptr<UI_BottomCom> tabs = Tabs())
    ShowDot(tabs->m_tKingBtn->m_redPoint, UserHeroData_Utility::IsShowHeroPageKingRedPoint());
}

/// One mark at most: the bubble for ten draws, else the chest, else the dot.
void IsShowDivinationComRedPiont() {
  using namespace UserDivinationData_Utility;
  const Ptr<UI_BottomCom> tabs = Tabs();
  if (!tabs) return;
  const bool tenDraws = GetLotteryFunGearTen() || GetLotteryKingTen() || GetLotteryHeroTen();
  const bool chest = GetRedBoxGearShow() || GetRedBoxHeroShow();
  const bool freeDraw = UserFunGearData_Utility::GetLotteryIsShowRedPoint() || GetIsShowDivinationUIHeroBtnRedPoin() ||
                        GetIsShowDivinationUIKingBtnRedPoin();
  UI_BottomTabBtn& tab = *tabs->m_tDivinationBtn;
  // The marks are set in order of rank. With a chest and a free draw but no ten draws, the tab
  // goes to page 0, the chest shows and the dot is hidden.
  tab.m_c1_Anim->SetIndex(tenDraws);
  tab.m_objBoxRed->SetVisible(!tenDraws && chest);
  // This also clears a dot left by an earlier refresh once a stronger mark takes over or no free
  // draw remains.
  if (tenDraws || chest || !freeDraw) return ShowDot(tab.m_redPoint, false);
  ShowDot(tab.m_redPoint, true, GetRedPosClick("BottomUIDivination"));
}

/// The shop's dot pulses for a free pack or a fund's reward; for the asset store's offers only until it is seen.
void IsShowFundUIRedPoint() {
  // Asked once for both the fund button and the shop tab. Their views are tested separately, so a
  // hidden main page does not keep the tab's dot from being set.
  const bool hasFundReward = HasFundReward();
  if (const Ptr<UI_CoverUI> cover = ShownCover()) ShowDot(cover->m_fundBtn->m_redPoint, hasFundReward);
  const Ptr<UI_BottomCom> tabs = Tabs();
  if (!tabs) return;
  const bool hasGift = GetIsShowRedPoint() || hasFundReward;
  // With a gift waiting the last argument is false whatever was clicked, so the dot pulses.
  // Without one, a click on the store's button stills it.
  ShowDot(tabs->m_tShopBtn->m_redPoint, hasGift || UserDiamondStoreData_Utility::IsShowAssetStorePoint(),
          !hasGift && GetRedPosClick("AssetStoreBtn"));
}

void IsShowTaskBtnRedPoin() {
  using UserTaskData_Utility::RedPointTask;
  const Ptr<UI_CoverUI> cover = ShownCover();
  if (!cover) return;
  ShowDot(cover->m_TaskBtn->m_redPoint, RedPointTask(TaskType::SignIn) || RedPointTask(TaskType::Daily) ||
                                            RedPointTask(TaskType::Weekly) || RedPointTask(TaskType::Achievement));
}

void IsShowCycleGiftBagRedPoin() {
  const Ptr<UI_CoverUI> cover = ShownCover();
  if (!cover) return;
  // One pack with a purchase left is enough; an empty list gives false and hides the dot.
  const bool anyLeft = std::ranges::any_of(GetLimitTimeGiftPackIDList(),
                                           [](const auto& id) { return GetRemainingPurchaseCount(id) > 0; });
  ShowDot(cover->m_CycleGiftBagBtn->m_redPoint, anyLeft, GetRedPosClick("CycleGiftBagBtn"));
}

void IsShowCycleChallengerRedPoin() {
  const Ptr<UI_CoverUI> cover = ShownCover();
  if (!cover) return;
  // The recycle pop is tested outside the open check, so it can raise the dot after the challenge
  // has closed. Tasks and the chest count only while it is open.
  ShowDot(cover->m_CycleChallengerBtn->m_redPoint,
          ShouldShowThemeChallengeRecyclePop() ||
              (GetCycleActivityOpenState(CycleActivityType::ThemeChallenge) &&
               (HasCompletableThemeChallengeTask() || IsThemeChallengeChestClaimable())));
}

bool IsVideoOfferReady(Ptr<const ShopData> offer) {
  // Only a free offer with an ad limit and purchases left gets as far as the cooldown.
  if (offer->Price != 0 || offer->AdLimit <= 0 || GetRemainingPurchaseCount(offer->ID) <= 0) return false;
  // With an F2 of 5 the cooldown is 300, so an offer last taken at 1000 is ready from 1300 on,
  // that moment included.
  const int cooldown = ToInt(GameRule("AdCD").F2 * 60);
  return GetCycleActivityShopGiftLastPurchaseTime(offer->Type, offer->ID) + cooldown <= MyTime::SystemTime();
}

bool HasExplorationToDo() {
  if (!GetCycleActivityOpenState(CycleActivityType::ExplorationOpen) || IsExplorationAllRewardClaimed()) return false;
  // A full stock of pickaxes or a big prize not yet chosen is reason enough by itself, so the shop
  // lists are not searched.
  if (GetExplorationPickaxeCount() >= GetExplorationPickaxeCap() || GetExplorationSelectedBigPrize().empty())
    return true;
  // The lists are fetched one cycle at a time, and the search stops at the first offer that is
  // ready.
  return std::ranges::any_of(std::array{"once", "daily", "unlimited"}, [](std::string_view cycle) {
    return std::ranges::any_of(
        ShopDataHandler::Instance().GetTypeShopDataList(ExplorationGiftShopType, -1, false, cycle), IsVideoOfferReady);
  });
}

void IsShowCycleExplorationRedPoin() {
  if (const Ptr<UI_CoverUI> cover = ShownCover())
    ShowDot(cover->m_CycleExplorationBtn->m_redPoint, HasExplorationToDo());
}

void IsShowCycleSprintRedPoin() {
  const Ptr<UI_CoverUI> cover = ShownCover();
  if (!cover) return;
  const bool hasPrize = IsLimitTimeSprintTop3RewardClaimable() || ShouldShowLimitTimeSprintRecyclePop();
  // A prize keeps the dot pulsing even after a click; the mere chance to start a challenge does so
  // only until the click.
  ShowDot(cover->m_CycleSprintBtn->m_redPoint, hasPrize || CanStartLimitTimeSprintChallenge(),
          !hasPrize && GetRedPosClick("CycleSprintBtn"));
}

/// The button stands only while the pack is for sale, and its dot with it.
void IsShowCoverFirstChargePackRedPoin() {
  if (const Ptr<UI_CoverUI> cover = ShownCover())
    ShowDot(cover->m_CoverFirstChargePackBtn->m_redPoint, true, GetRedPosClick("CoverFirstChargePackBtn"));
}

void IsShowPatrolRedPoin() {
  const Ptr<UI_CoverUI> cover = ShownCover();
  if (!cover) return;
  UI_PatrolBtn& patrol = *cover->m_midFunCom->m_patrolBtn;
  ShowDot(patrol.m_redPoint, UserPratolData_Utility::ShowPatrolRedPoint());
  // The full mark has its own check, so it can change without the dot.
  patrol.m_cMax->SetIndex(UserPratolData_Utility::ShowPatrolMaxRw());
}

void UpdateVipRedDot() {
  if (const Ptr<UI_CoverUI> cover = CoverView())
    ShowDot(cover->m_vipBtn->m_redPoint, CheckVipRedDot(), GetRedPosClick("vipBtn"));
}

void UpdateStickerRedDot() {
  if (const Ptr<UI_CoverUI> cover = CoverView())
    ShowDot(cover->m_btn_Sticker->m_redPoint, RedDotData_Utility::StickerRedPoint());
}

void IsShowArchiveRedPoin() {
  if (const Ptr<UI_CoverUI> cover = ShownCover())
    ShowDot(cover->m_btn_archiveUI->m_redPoint, RedDotData_Utility::ArchiveRedPoint());
}

}  // namespace

bool CheckVipRedDot() {
  using namespace UserVipData_Utility;
  // Either membership is enough: a running VIP whose counter is 0 raises the dot even if the SVIP
  // reward has been taken. The counter of a membership that is not running is ignored.
  return (IsVipActive() && GetToDayVIPReward() == 0) || (IsSVipActive() && GetToDaySVIPReward() == 0);
}

// The functions pass nothing to one another, so their order is free. LobbySystem calls this when
// the main page opens and then about every half second, so a new dot needs only its function and a
// call here.
void Refresh() {
  IsShowHeroUIRedPoin();
  IsShowKingUIRedPoin();
  IsShowDivinationComRedPiont();
  IsShowFundUIRedPoint();
  IsShowTaskBtnRedPoin();
  IsShowCycleGiftBagRedPoin();
  IsShowCycleChallengerRedPoin();
  IsShowCycleExplorationRedPoin();
  IsShowCycleSprintRedPoin();
  IsShowCoverFirstChargePackRedPoin();
  IsShowPatrolRedPoin();
  UpdateVipRedDot();  // The VIP and sticker dots need only the main page's view.
  UpdateStickerRedDot();
  IsShowArchiveRedPoin();
}

}  // namespace LobbyRedDots
