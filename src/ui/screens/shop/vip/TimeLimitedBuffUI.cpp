/*
 * Shows the level and remaining time of three timed boosts and switches them on. A tap on the
 * common button or on a row passes its checks first, then both paths meet in Activate, which
 * writes the records and redraws the screen. Between taps a timer redraws levels and times about
 * once a second. The levels, end times and cooldown live in the player's records, not in the
 * screen, so closing it loses nothing.
 */
#include "ui/screens/shop/vip/TimeLimitedBuffUI.h"

#include "config/ConfigModule.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "kernel/ui/common/Shortfalls.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/perks/UserTimeLimitedBuffData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/tasks/TaskProgress.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/analytics/TrackSdkUtility.h"
#include "ui/screens/shop/packs/PackDisplay.h"
#include "ui/screens/shop/vip/VipUI.h"
#include "views/UI_TimeLimitedBuffUI.h"

REGISTER_SCREEN(TimeLimitedBuffUI);

namespace {

namespace Boosts = UserTimeLimitedBuffData_Utility;

const std::vector<int> kAllBoosts = {0, 1, 2};
constexpr char kBoostVideoPlace[] = "TimeLimitedBuff_PowerBuff";
/// The video's cooldown is kept with the first boost.
constexpr std::string_view kCooldownKey = Boosts::kBoosts[0].recordKey;

int CouponsHeld() { return UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon); }
int LevelOf(const Boosts::Boost& boost) { return Boosts::GetLevelByTimes(Boosts::GetVideoTimes(boost.recordKey)); }

// Progress is counted within the current level. With F3 = 5, level 3 and 12 recorded times, the
// level starts at 10, so the row shows 2/5 and a bar at 0.4. Both ends come from the same formula,
// so a level starts exactly where the one before it ends. At the top level, or for a member, the
// bar is full and a text replaces the fraction, which also avoids reading progress past the last
// level.
void ShowBoostLevel(UI_TimeLimitedBuffItem& row, const Boosts::Boost& boost) {
  const GameRuleData& levels = GameRule("BUFF_Power");
  const bool isTop = LevelOf(boost) >= levels.F4;
  const int level = isTop ? ToInt(levels.F4) : LevelOf(boost);
  const int levelStart = ToInt(levels.F3 * (level - 1));
  const int done = ToInt(Boosts::GetVideoTimes(boost.recordKey)) - levelStart;
  const int need = ToInt(levels.F3 * level) - levelStart;
  const bool isFull = isTop || UserVipData_Utility::IsAnyVipActive();

  row.m_levelText->SetText(ToText(level));
  row.m_bar->SetFillAmount(isFull ? 1 : static_cast<float>(done) / need);
  row.m_countText->SetText(isFull ? Lz().GetText("TimeLimitedBuffUI_005") : fmt::format("{}/{}", done, need));
  row.m_buffInfoText->SetText("+" + ToText(levels.F1 + levels.F2 * LevelOf(boost)) + "%");
  row.m_videoBtn->SetVisible(!isTop);
  row.m_videoBtn->SetText(GameRule(boost.ruleKey).F7);
}

void ShowBoostTime(UI_TimeLimitedBuffItem& row, const Boosts::Boost& boost, bool isMember) {
  const int64_t end = Boosts::GetBuffTime(boost.recordKey);
  row.m_isVip->SetIndex(isMember);
  // A member's boost shows as running whatever end time is recorded.
  row.m_isTriggerBuff->SetIndex(isMember || end >= MyTime::SystemTime());
  row.m_buffTimeText1->SetText(
      isMember ? Lz().GetText("TimeLimitedBuffUI_007")
               : Timestamp_Utility::GetRemainingTimeString(end, Lz().GetText("TimeLimitedBuffUI_009")));
}

}  // namespace

void TimeLimitedBuffUI::OnLoad() {
  PopIn();
  UI_TimeLimitedCom& panel = *view->m_Com;
  panel.m_cWx->SetIndex(ConfigModule::Instance()->Platform_IsWx());
  panel.m_tittle->SetIcon(PackDisplay::Lettering(UIName, "001"));
  panel.m_n1->SetIcon(ResPath::GetItem_UIBG("bg_zyxgdt"));
  HideOnClick(view->m_closeBtn2);
  HideOnClick(panel.m_queRenBtn);
  OnClick(panel.m_TimeLimitedBuffVip->m_getBtn, [] { ShowUI<VipUI>(); });
  panel.m_AllGetBtn->onClick.Set(whileLoaded, [this] { ActivateAll(); });
  for (const int boost : kAllBoosts) {
    RowOf(boost)->m_type->SetPage(Boosts::kBoosts[boost].recordKey);
    RowOf(boost)->m_videoBtn->onClick.Set(whileLoaded, [this, boost] { BuyBoost(boost); });
  }
  RefreshItem();
}

/// The membership's screen belongs to the lobby: a battle that offers the boosts does not lead there.
void TimeLimitedBuffUI::OnShow() {
  view->m_Com->m_TimeLimitedBuffVip->m_getBtn->SetVisible(GameKnowledgeData::escGameLocate == "lobby");
}

Ptr<UI_TimeLimitedBuffItem> TimeLimitedBuffUI::RowOf(int boost) const {
  // The order has to match kBoosts, since the same index picks the row and the record; at() throws
  // for an index outside 0 to 2.
  return std::array{view->m_Com->m_item1, view->m_Com->m_item2, view->m_Com->m_item3}.at(boost);
}

void TimeLimitedBuffUI::Update() {
  time += MyTime::deltaTime();
  // Calls the smaller refresh, which also resets the time. RefreshItem would report another
  // ad_show every second to a player without coupons.
  if (time > 1) RefreshBuffTimers();
}

void TimeLimitedBuffUI::RefreshItem() {
  if (CouponsHeld() < 1) TrackSdkUtility::ad_show(kBoostVideoPlace);
  view->m_Com->m_AllGetBtn->m_isNoAdCoupon->SetIndex(CouponsHeld() >= 1);
  view->m_Com->m_AllGetBtn->m_NoAdCouponCom->m_countText->SetText(ToText(CouponsHeld()) + "/1");
  RefreshBuffTimers();
}

void TimeLimitedBuffUI::RefreshBuffTimers() {
  constexpr int kNoPaymentPage = 2;
  time = 0;
  const bool isMember = UserVipData_Utility::IsAnyVipActive();
  for (const int boost : kAllBoosts) {
    ShowBoostLevel(*RowOf(boost), Boosts::kBoosts[boost]);
    ShowBoostTime(*RowOf(boost), Boosts::kBoosts[boost], isMember);
  }
  view->m_Com->m_TimeLimitedBuffVip->m_isVip->SetIndex(isMember);

  UI_AllBtn& all = *view->m_Com->m_AllGetBtn;
  const int64_t cooldownEnd = Boosts::GetTimeLimiterdByVideTime(kCooldownKey);
  all.m_c1_Color->SetIndex(isMember);
  // Replaces the coupon page that RefreshItem has just chosen, which is why RefreshItem calls this
  // method last.
  if (isMember) all.m_isNoAdCoupon->SetIndex(kNoPaymentPage);
  all.SetText(isMember ? Lz().GetText("TimeLimitedBuffUI_007")
                       : Timestamp_Utility::GetRemainingTimeString(cooldownEnd, Lz().GetText("TimeLimitedBuffUI_014")));
}

// Members and a running cooldown are turned away before the tutorial's flag is consumed, so a
// refused tap does not use up the free activation. The exchange clears the flag, and the next tap
// goes through the usual reward button.
void TimeLimitedBuffUI::ActivateAll() {
  if (UserVipData_Utility::IsAnyVipActive()) return;
  if (MyTime::SystemTime() < Boosts::GetTimeLimiterdByVideTime(kCooldownKey)) {
    return UI_Utility::ShowTip(Lz().GetText("Tip_027"));
  }
  const auto watched = [this] {
    // A player who holds a coupon at this moment starts no cooldown.
    if (CouponsHeld() < 1) Boosts::SetTimeLimiterdByVideTime(kCooldownKey);
    Activate(kAllBoosts);
  };
  std::exchange(isGuideBuff, false) ? watched() : UI_Utility::GetRewardBtnFun(watched, kBoostVideoPlace, 1);
}

void TimeLimitedBuffUI::BuyBoost(int boost) {
  const GameRuleData& rule = GameRule(Boosts::kBoosts[boost].ruleKey);
  if (LevelOf(Boosts::kBoosts[boost]) >= rule.F4) return UI_Utility::ShowTip(Lz().GetText("Tip_018"));
  // F7 is text: the row's button shows it as it stands, and here it is parsed into the price.
  const int price = ParseInt(rule.F7);
  if (UserItemData_Utility::GetItemCount(UserItemType::Gem) < price)
    return UICommon_Utility::ShowDemTip([this] { Hide(); });
  // Gems are taken only after the level and balance checks have passed, so a refusal costs
  // nothing.
  UserItemData_Utility::ReduceUserItemCount(UserItemType::Gem, price);
  Activate({boost});
}

// A video may end after the screen is gone. The records are therefore written in any case, and
// only the animation and the redraw depend on the view. Boosts bought with gems pass through
// SetVideoTimes too, just like those from a video.
void TimeLimitedBuffUI::Activate(const std::vector<int>& boosts) {
  for (const int boost : boosts) {
    Boosts::SetVideoTimes(Boosts::kBoosts[boost].recordKey);
    Boosts::SetBuffTime(Boosts::kBoosts[boost].recordKey);
    if (view) RowOf(boost)->m_t0->Play();
  }
  // Counts one activation for the task, even when three boosts start together.
  UserTaskData_Utility::AddTaskTrackingID("ActivationBuff", 1);
  PlaySound(SoundAssetsEnum::LevelUp);
  if (view) RefreshItem();
}
