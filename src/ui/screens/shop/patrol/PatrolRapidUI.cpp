/*
 * Pays a quick patrol for a video or for energy. Both ways read the terms anew from the AFKRewards
 * rule and from today's counters in the save, so a tap is judged by the present state and not by
 * what the buttons showed. After a grant RefreshRenderer draws the screen from the same sources.
 * Only the video way can end after the screen is gone, because its grant waits for a callback.
 */
#include "ui/screens/shop/patrol/PatrolRapidUI.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/UserPratolData_Utility.h"
#include "services/analytics/TrackSdkUtility.h"
#include "ui/screens/lobby/home/TopUI.h"
#include "ui/screens/shop/granting/Goods.h"
#include "ui/screens/shop/packs/PackDisplay.h"
#include "ui/screens/shop/stores/GetEnergyGoToShopUI.h"
#include "views/UI_PatrolRapidUI.h"
#include "views/UI_TopUI.h"

REGISTER_SCREEN(PatrolRapidUI);

namespace {

constexpr char kRapidVideoPlace[] = "PatrolRapid";

/// What the rule allows the player now.
struct RapidTerms {
  int videoBei, videosLeft, coupons;
  // Below zero when VIP players go on past the limit.
  int energyNeed, energyRunsLeft;

  bool HasEnergy() const { return UserItemData_Utility::GetItemCount(UserItemType::Energy) >= energyNeed; }
  // An active VIP lifts the limit on energy runs; the limit on videos stays.
  bool IsOutOfEnergyRuns() const { return energyRunsLeft < 1 && !UserVipData_Utility::IsAnyVipActive(); }
};

RapidTerms ReadRapidTerms() {
  const GameRuleData& rule = GameRule("AFKRewards");
  const std::vector<int> video = ParseInts(rule.F7), energy = ParseInts(rule.F6);
  const UserPratolData& today = UserDoc().pratolData;
  // F7 holds the factor and then the daily number of videos, F6 the energy price and then the
  // daily number of runs. With 3 and 5 in F7 and two videos counted today, videoBei is 3 and
  // videosLeft is 5 - 2 = 3. A rule with fewer than two numbers makes at() throw.
  return {video.at(0), video.at(1) - today.todayRapidPatrolTimes_Video, ParseInt(rule.F9), energy.at(0),
          energy.at(1) - today.todayRapidPatrolTimes_Energy};
}

// Called with false to list the rewards and with true to pay them, so the random ones are drawn at
// the grant and not each time the screen is drawn.
ItemList RapidRewards(bool drawRandomOnes) {
  return UserItemData_Utility::GetItemsByKeyList(UserPratolData_Utility::PatrolRapidCanGetRw(), drawRandomOnes);
}

void SayNoPatrolsLeft() { UI_Utility::ShowTip(Lz().GetText("PatrolRapidUI_004")); }

}  // namespace

void PatrolRapidUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_closeBtn2);
  HideOnClick(view->m_CloseBtn);
  OnClick(view->m_videoBtn, [this] { PatrolForVideo(); });
  OnClick(view->m_energyBtn, [this] { PatrolForEnergy(); });
  view->m_EnergyBtn->onClick.Set(whileLoaded, [] { ShowUI<GetEnergyGoToShopUI>(); });
  view->m_infoTxt1->SetText(Lz().GetTextByParam("PatrolRapidUI_002", {GameRule("AFKRewards").F5}));
  RefreshRenderer();
}

// Copies the energy and its countdown from the top bar every frame, so the two cannot differ and
// no second clock is needed. While the bar is not shown, the last texts stay.
void PatrolRapidUI::Update() {
  const Ptr<TopUI> top = ShownUI<TopUI>();
  if (!top) return;
  view->m_energyText->SetText(top->view->m_energyText->Text());
  view->m_RestoreStaminaTimeText->SetText(top->view->m_RestoreStaminaTimeText->Text());
  view->m_RestoreStaminaTimeText->SetVisible(top->view->m_RestoreStaminaTimeText->IsVisible());
}

void PatrolRapidUI::RefreshRenderer() {
  const RapidTerms terms = ReadRapidTerms();
  PackDisplay::ShowRewards(view->m_List, RapidRewards(false));
  // VIP players can bring the number of runs left below zero, so it is shown as 0 at least.
  view->m_energyTxt->SetText(Lz().GetTextByParam("PatrolRapidUI_003", {ToText(std::max(terms.energyRunsLeft, 0))}));
  view->m_energyTxt->SetVisible(!UserVipData_Utility::IsAnyVipActive());
  view->m_energyBtn->SetText("x" + ToText(terms.energyNeed));
  view->m_energyBtn->SetGrey(terms.IsOutOfEnergyRuns());
  view->m_energyBtn->m_cEnergy->SetIndex(!terms.HasEnergy());
  RefreshVideoButton();
}

void PatrolRapidUI::RefreshVideoButton() {
  const RapidTerms terms = ReadRapidTerms();
  const int held = UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon);
  const bool paysWithCoupons = held >= terms.coupons;
  UI_patrolRapidVideoBtn& button = *view->m_videoBtn;
  view->m_videoTxt->SetText(Lz().GetTextByParam("PatrolRapidUI_003", {ToText(terms.videosLeft)}));
  button.SetGrey(terms.videosLeft < 1);
  button.m_bei->SetVisible(terms.videosLeft > 0);
  button.FindChild("factor")->SetText("x" + ToText(terms.videoBei));
  button.m_c1->SetIndex(paysWithCoupons);
  // Held and needed: 2 coupons at a price of 1 read "2/1".
  button.m_NoAdCouponCom->m_countText->SetText(fmt::format("{}/{}", held, terms.coupons));
  button.m_cFree->SetIndex(guideVideo);
  if (!guideVideo && paysWithCoupons) TrackSdkUtility::ad_show(kRapidVideoPlace);
}

void PatrolRapidUI::PatrolForVideo() {
  const RapidTerms terms = ReadRapidTerms();
  if (terms.videosLeft < 1) return SayNoPatrolsLeft();
  // Clears the flag as it reads it, so the tutorial's free patrol is given once. It goes straight
  // to the grant, past the line that counts a video.
  if (std::exchange(guideVideo, false)) return GrantVideoPatrol();

  const auto watched = [this] {
    // Counted together with the grant and not at the tap, so merely asking for a video does not
    // use up a patrol.
    EditUserDoc().pratolData.todayRapidPatrolTimes_Video += 1;
    GrantVideoPatrol();
  };
  UI_Utility::GetRewardBtnFun(watched, kRapidVideoPlace, terms.coupons);
}

// The rewards are drawn once and their counts multiplied, so a factor of 3 turns 40 of an item
// into 120 and does not draw three times. A count too large for its type stays at the limit and
// does not wrap round.
void PatrolRapidUI::GrantVideoPatrol() {
  const int factor = ReadRapidTerms().videoBei;
  const ItemList items = RapidRewards(true);
  for (const ItemPtr& item : items) item->count = SaturatingMultiply(item->count, factor);
  Goods::AddRewardToUserUnrevealed(items);
  // The video may end after the screen was unloaded; the rewards are still paid, and only the
  // drawing is left out.
  if (view) RefreshRenderer();
}

// The daily limit is checked before the energy, so a player without runs left is not sent to buy
// energy for nothing. Past both checks the run is counted, the rewards are paid and the energy is
// taken, all before the screen is drawn again.
void PatrolRapidUI::PatrolForEnergy() {
  const RapidTerms terms = ReadRapidTerms();
  if (terms.IsOutOfEnergyRuns()) return SayNoPatrolsLeft();
  if (!terms.HasEnergy()) {
    ShowUI<GetEnergyGoToShopUI>();
    return;
  }
  // Counted for VIP players too, although the limit does not hold them back.
  EditUserDoc().pratolData.todayRapidPatrolTimes_Energy += 1;
  Goods::AddRewardToUserUnrevealed(RapidRewards(true));
  UserItemData_Utility::ReduceEnergyCount(UserItemType::Energy, terms.energyNeed);
  RefreshRenderer();
  TrackSdkUtility::patrol_quick_claim(UserDoc().levelProgress.nowLevelID);
}
