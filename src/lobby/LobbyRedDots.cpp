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

void SetDot(Ptr<UI_RedCom> dot, bool isShown, bool wasSeen = false) {
  dot->SetVisible(isShown);
  dot->m_c1_hint_->SetIndex(wasSeen);
}

bool HasFundReward() { return UserFundData_Utility::IsShowFundUIRedPoint(/*mode=*/0); }

void IsShowHeroUIRedPoin(UI_BottomTabBtn& tab) {
  SetDot(tab.m_redPoint, UserHeroData_Utility::IsShowHeroBtnRedPoin() || RedDotData_Utility::IsShowFunGearRedPiont(),
         !UserDailyBuffData_Utility::GetIsShowHeroLevelUpOrStarUpRedPos());
}

/// One mark at most: the bubble for ten draws, else the chest, else the dot.
void IsShowDivinationComRedPiont(UI_BottomTabBtn& tab) {
  using namespace UserDivinationData_Utility;
  const bool tenDraws = GetLotteryFunGearTen() || GetLotteryKingTen() || GetLotteryHeroTen();
  const bool chest = GetRedBoxGearShow() || GetRedBoxHeroShow();
  const bool freeDraw = UserFunGearData_Utility::GetLotteryIsShowRedPoint() || GetIsShowDivinationUIHeroBtnRedPoin() ||
                        GetIsShowDivinationUIKingBtnRedPoin();
  tab.m_c1_Anim->SetIndex(tenDraws);
  tab.m_objBoxRed->SetVisible(!tenDraws && chest);
  SetDot(tab.m_redPoint, !tenDraws && !chest && freeDraw, GetRedPosClick("BottomUIDivination"));
}

void IsShowShopRedPoint(UI_BottomTabBtn& tab) {
  const bool hasGift = GetIsShowRedPoint() || HasFundReward();
  SetDot(tab.m_redPoint, hasGift || UserDiamondStoreData_Utility::IsShowAssetStorePoint(),
         !hasGift && GetRedPosClick("AssetStoreBtn"));
}

void RefreshTabs(UI_BottomCom& bar) {
  IsShowHeroUIRedPoin(*bar.m_tHeroBtn);
  SetDot(bar.m_tKingBtn->m_redPoint, UserHeroData_Utility::IsShowHeroPageKingRedPoint());
  IsShowDivinationComRedPiont(*bar.m_tDivinationBtn);
  IsShowShopRedPoint(*bar.m_tShopBtn);
}

bool IsShowTaskBtnRedPoin() {
  using UserTaskData_Utility::RedPointTask;
  return RedPointTask(TaskType::SignIn) || RedPointTask(TaskType::Daily) || RedPointTask(TaskType::Weekly) ||
         RedPointTask(TaskType::Achievement);
}

bool CheckVipRedDot() {
  using namespace UserVipData_Utility;
  return (IsVipActive() && GetToDayVIPReward() == 0) || (IsSVipActive() && GetToDaySVIPReward() == 0);
}

bool IsShowCycleGiftBagRedPoin() {
  return std::ranges::any_of(GetLimitTimeGiftPackIDList(),
                             [](const auto& id) { return GetRemainingPurchaseCount(id) > 0; });
}

bool IsShowCycleChallengerRedPoin() {
  return ShouldShowThemeChallengeRecyclePop() ||
         (GetCycleActivityOpenState(CycleActivityType::ThemeChallenge) &&
          (HasCompletableThemeChallengeTask() || IsThemeChallengeChestClaimable()));
}

bool IsVideoOfferReady(Ptr<const ShopData> offer) {
  if (offer->Price != 0 || offer->AdLimit <= 0 || GetRemainingPurchaseCount(offer->ID) <= 0) return false;
  const int cooldown = ToInt(GameRule("AdCD").F2 * 60);
  return GetCycleActivityShopGiftLastPurchaseTime(offer->Type, offer->ID) + cooldown <= MyTime::SystemTime();
}

bool IsShowCycleExplorationRedPoin() {
  if (!GetCycleActivityOpenState(CycleActivityType::ExplorationOpen) || IsExplorationAllRewardClaimed()) return false;
  if (GetExplorationPickaxeCount() >= GetExplorationPickaxeCap() || GetExplorationSelectedBigPrize().empty())
    return true;
  return std::ranges::any_of(std::array{"once", "daily", "unlimited"}, [](std::string_view cycle) {
    return std::ranges::any_of(
        ShopDataHandler::Instance().GetTypeShopDataList(ExplorationGiftShopType, -1, false, cycle), IsVideoOfferReady);
  });
}

void RefreshCycleEvents(UI_CoverUI& cover) {
  SetDot(cover.m_CycleGiftBagBtn->m_redPoint, IsShowCycleGiftBagRedPoin(), GetRedPosClick("CycleGiftBagBtn"));
  SetDot(cover.m_CycleChallengerBtn->m_redPoint, IsShowCycleChallengerRedPoin());
  SetDot(cover.m_CycleExplorationBtn->m_redPoint, IsShowCycleExplorationRedPoin());
  const bool hasPrize = IsLimitTimeSprintTop3RewardClaimable() || ShouldShowLimitTimeSprintRecyclePop();
  SetDot(cover.m_CycleSprintBtn->m_redPoint, hasPrize || CanStartLimitTimeSprintChallenge(),
         !hasPrize && GetRedPosClick("CycleSprintBtn"));
}

void RefreshCover(UI_CoverUI& cover) {
  SetDot(cover.m_fundBtn->m_redPoint, HasFundReward());
  SetDot(cover.m_TaskBtn->m_redPoint, IsShowTaskBtnRedPoin());
  SetDot(cover.m_CoverFirstChargePackBtn->m_redPoint, true, GetRedPosClick("CoverFirstChargePackBtn"));
  SetDot(cover.m_vipBtn->m_redPoint, CheckVipRedDot(), GetRedPosClick("vipBtn"));
  SetDot(cover.m_btn_Sticker->m_redPoint, RedDotData_Utility::StickerRedPoint());
  SetDot(cover.m_btn_archiveUI->m_redPoint, RedDotData_Utility::ArchiveRedPoint());
  SetDot(cover.m_midFunCom->m_patrolBtn->m_redPoint, UserPratolData_Utility::ShowPatrolRedPoint());
  cover.m_midFunCom->m_patrolBtn->m_cMax->SetIndex(UserPratolData_Utility::ShowPatrolMaxRw());
  RefreshCycleEvents(cover);
}

}  // namespace

void Refresh() {
  if (const Ptr<BottomUI> bar = ShownUI<BottomUI>()) RefreshTabs(*bar->view->m_BottomCom);
  if (const Ptr<CoverUI> cover = ShownUI<CoverUI>()) RefreshCover(*cover->view);
}

}  // namespace LobbyRedDots
