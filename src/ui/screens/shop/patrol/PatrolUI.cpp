/*
 * Shows how long the patrol has run and what it has gathered, and pays it out. The times are
 * measured from startMsTs in the save, which Claim sets to now to start the next patrol.
 * TimeRenderer redraws the clock and the bars about twice a second; RefreshRenderer also lists the
 * rewards, and runs on loading, after a claim and when the time to the first claim is crossed.
 */
#include "ui/screens/shop/patrol/PatrolUI.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "kernel/MyTime.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/UserPratolData_Utility.h"
#include "playerdata/time/Reminders.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/analytics/LobbyEvents.h"
#include "ui/screens/shop/granting/Goods.h"
#include "ui/screens/shop/packs/PackDisplay.h"
#include "ui/screens/shop/patrol/PatrolRapidUI.h"
#include "ui/screens/shop/vip/VipUI.h"
#include "views/UI_PatrolUI.h"

REGISTER_SCREEN(PatrolUI);

namespace {

// Counts in seconds, whatever the field's name says: the callers divide by 60 to get minutes.
int64_t SecondsOnPatrol() { return MyTime::SystemTime() - UserDoc().pratolData.startMsTs; }

}  // namespace

void PatrolUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_closeBtn2);
  HideOnClick(view->m_CloseBtn);
  OnClick(view->m_getBtn, [this] { Claim(); });
  OnClick(view->m_rapidBtn, [] { ShowUI<PatrolRapidUI>(); });
  OnClick(view->m_cdBtn, [] { UI_Utility::ShowTip(Lz().GetText("PatrolUI_006")); });
  OnClick(view->m_btn_JumpVip, [] { UICommon_Utility::goTargetUI = VipUI::UIName; });
  LoadLanguage();
  RefreshRenderer();
  TrackSdkUtility::patrol(UserDoc().levelProgress.nowLevelID);
}

void PatrolUI::LoadLanguage() {
  const int svipMinutes = ToInt(GameRule("AFKRewardsTimeSVIP").F1);
  // Both rule values are minutes. With 1440 for SVIP and 480 otherwise, the text promises 16 extra
  // hours, while svipHours shows the full 24. Parts of an hour are dropped.
  const int extraHours = (svipMinutes - ParseInt(GameRule("AFKRewards").F8)) / 60;
  const std::string svipHours = ToText(svipMinutes / 60) + Lz().GetText("Common_024");
  view->m_txt_VipGetTime->SetText(Lz().GetTextByParam("PatrolUI_008", {ToText(extraHours)}));
  view->m_txt_SvipAddTime->SetText(svipHours);
  view->m_btn_JumpVip->m_txt_SvipAddTime->SetText(svipHours);
}

void PatrolUI::Update() {
  sCd -= MyTime::deltaTime();
  if (sCd >= 0) return;
  // TimeRenderer can switch this page, so it is noted before the call to tell whether the switch
  // happened just now.
  const int page = view->m_c1->Index();
  TimeRenderer();
  if (view->m_c1->Index() != page) RefreshRenderer();  // The first rewards have just come in.
}

void PatrolUI::RefreshRenderer() {
  using namespace UserPratolData_Utility;
  TimeRenderer();
  PackDisplay::ShowRewards(view->m_List, UserItemData_Utility::GetItemsByKeyList(PatrolCanGetRw(), false));
  const HourlyIncome income = GetShowHourDisPlay();
  const std::string perHour = "/" + Lz().GetText("Common_024");
  view->m_coinTxt->SetText(ToText(income.coin) + perHour);
  view->m_expTxt->SetText(ToText(income.exp) + perHour);
  view->m_getBtn->m_redPoint->SetVisible(ShowPatrolRedPoint());
}

void PatrolUI::TimeRenderer() {
  using Timestamp_Utility::TimeToGs;
  constexpr float kSparkleFrom = 0.2f;
  // Set here and not in Update, so a redraw from elsewhere also starts the half second anew.
  sCd = 0.5f;
  const bool isSvip = UserVipData_Utility::IsSVipActive();
  view->m_c1_IsVip->SetIndex(isSvip);
  // Has to come before the cap is read below, so that the clock and the bars use the present
  // maximum.
  UserPratolData_Utility::PatoleRefreshMaxDurationMintue();

  const int64_t elapsed = SecondsOnPatrol();
  const int64_t cap = UserPratolData_Utility::PatrolMaxDurationMintue();
  const std::string running = ReplaceAll(Lz().GetText("PatrolUI_004"), "[F1]", TimeToGs(elapsed, 3));
  // Compares whole minutes: with a cap of 480, 28790 seconds are 479 minutes and still running,
  // and 28800 are full.
  view->m_timeTp->SetText(elapsed / 60 < cap ? ReplaceAll(running, "[F2]", ToText(cap / 60))
                                             : Lz().GetText("PatrolUI_003"));

  const float firstClaimMinutes = GameRule("AFKRewards").F1;
  // The waiting page stays until the minutes are complete: if F1 is 5, 299 seconds count as 4
  // minutes and 300 seconds as 5.
  view->m_c1->SetIndex(elapsed / 60 < firstClaimMinutes);
  view->m_cdBtn->SetText(TimeToGs(ToInt(firstClaimMinutes * 60) - elapsed, 2));

  // 7200 seconds with a cap of 480 fill 120 / 480 = 0.25, enough for the sparkle if SVIP is
  // active. The lower bound of 1 prevents a division by zero, and past the cap the bar stays full.
  const float fill = Clamp01(elapsed / 60.f / std::max<int64_t>(cap, 1));
  view->m_V_Schedule->SetFillAmount(fill);
  view->m_noV_Schedule->SetFillAmount(fill);
  view->m_obj_Effect->SetVisible(isSvip && fill >= kSparkleFrom);
}

// The order matters: the rewards and the minutes reported depend on the start time, so both are
// read before it is reset.
void PatrolUI::Claim() {
  const std::vector<std::string> keys = UserPratolData_Utility::PatrolCanGetRw();
  // With nothing to pay the start time is left alone, so an early tap does not throw away the time
  // already gathered.
  if (keys.empty()) return;
  TrackSdkUtility::patrol_claim(UserDoc().levelProgress.nowLevelID, ToText(SecondsOnPatrol() / 60));
  const ItemList items = UserItemData_Utility::GetItemsByKeyList(keys, /*getFnialReward=*/true);
  EditUserDoc().pratolData.startMsTs = MyTime::SystemTime();
  Goods::AddRewardToUserUnrevealed(items);
  CommonData_Utility::AppPushMessageGoOnPatrol();
  RefreshRenderer();
}
