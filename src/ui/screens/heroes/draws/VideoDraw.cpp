/*
 * Runs the button for a draw paid by video or coupons, and the row of chests earned by watching
 * videos. VideoDraw is a bundle of values that decides what the button shows and hands the payment
 * to the reward flow, which calls back when it is paid. VideoChests stores no progress: a chest's
 * state is worked out each time from the watched count, the thresholds in a game rule and the
 * claimed list. Drawing, claiming and the timed preview all go through that state.
 */
#include "ui/screens/heroes/draws/VideoDraw.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/TaskType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "kernel/MyTime.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/perks/UserStatisticsData_Utility.h"
#include "playerdata/tasks/TaskBoards.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "ui/screens/heroes/draws/DivinationInfoUI.h"
#include "ui/screens/rewards/ShowRewardListBarUI.h"
#include "views/UI_DivLotYellowBtn.h"
#include "views/UI_ProgressReward.h"
#include "views/UI_TaskChestTwo.h"

bool VideoDraw::Show(UI_DivLotYellowBtn& button) const {
  constexpr int kCouponPage = 2, kVideoPage = 4;
  const int held = UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon);
  const bool isUsedUp = takenToday >= dailyLimit;
  // A coupon price of 0 means that coupons are not accepted, however many are held. The daily
  // limit blocks coupons as well as videos.
  const bool paysCoupons = !isUsedUp && coupons > 0 && held >= coupons;
  const std::string taken = fmt::format("{}/{}", takenToday, dailyLimit);

  button.m_c2->SetIndex(isUsedUp);
  button.m_redPoint->SetVisible(!isUsedUp && cooldownEnd < MyTime::SystemTime());
  button.m_CyrrencyCom->m_c1_CurrencyType->SetIndex(paysCoupons ? kCouponPage : kVideoPage);
  UICommon_Utility::CurrencyComText(button.m_CyrrencyCom,
                                    paysCoupons ? ToText(held)
                                    : isUsedUp  ? taken
                                                : Timestamp_Utility::GetRemainingTimeString(cooldownEnd, taken));
  return !paysCoupons;
}

void VideoDraw::Offer(Action draw) const {
  // The callback keeps its own copy of this struct, because the payment may finish after the
  // original is gone. The values in it are those from the time of the offer.
  const auto onPaid = [*this, draw] {
    // Coupons are counted when the callback runs, not when the draw was offered. At a price of 2,
    // a player who then holds 2 starts no cooldown, while one who holds 1 does, provided that the
    // earlier cooldown is over.
    const bool hasCouponsLeft = coupons > 0 && UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon) >= coupons;
    if (MyTime::SystemTime() >= cooldownEnd && !hasCouponsLeft) startCooldown();
    draw();
  };
  UI_Utility::GetRewardBtnFun(onPaid, position, coupons, dailyLimit - takenToday, {}, cooldownEnd);
}

void VideoChests::Show(UI_ProgressReward& bar) const {
  const std::vector<int> thresholds = Thresholds();
  const int watched = UserStatisticsData_Utility::GetAdNumber();
  // The renderer keeps `this`, so the VideoChests object must live as long as the list can draw.
  // The thresholds are copied because the local vector ends with this call.
  bar.m_chestList->SetRenderer<UI_TaskChestTwo>([this, thresholds](int index, Ptr<UI_TaskChestTwo> chest) {
    chest->m_count->SetText(Lz().GetTextByParam("AdAwardUI_002", {ToText(thresholds.at(index))}));
    // The order of the State enum doubles as the page number: closed 0, open 1, claimed 2.
    // Reordering the enum would change what the chests show.
    chest->m_state->SetIndex(StateOf(index));
  });
  bar.m_chestList->SetItemCount(Count(thresholds));
  bar.m_chestBar->SetFillAmount(CalculateFillAmount(watched, thresholds));
  bar.m_txtAdNumber->SetText(ToText(watched) + Lz().GetTextByParam("AdAwardUI_004", {ToText(watched)}));

  using namespace Timestamp_Utility;
  const int64_t nextReset = GetTargetAddDayTimestamp(UserTaskData_Utility::GetChestStartTime(TaskType::Daily), 1);
  bar.m_txtTime->SetText(TimeTransitionLeftTime(nextReset - MyTime::SystemTime()));
}

void VideoChests::ClickChest(UI_ProgressReward& bar, int index) const {
  if (StateOf(index) == kClosed) return ShowContents(bar, index);
  if (StateOf(index) != kOpen) return;

  std::vector<std::string> rewardKeys;
  // The open chests are collected before the first claim, so claiming doesn't disturb the loop.
  // The rewards are granted together and shown in one window.
  for (const int chest : ChestsIn(kOpen)) {
    claim(chest);
    rewardKeys.push_back(RewardKeyOf(chest));
  }
  UICommon_Utility::ShowReward(UserItemData_Utility::GrantRewardKeys(rewardKeys));
}

void VideoChests::AnimShowRewardListBar(UI_ProgressReward& bar) {
  constexpr float kSecondsPerChest = 0.8f;
  // The timer keeps running while the page is covered, so a long cover lets the preview go on as
  // soon as it ends.
  delayUnitTime -= Time::Delta();
  if (animShowInd < 0) return;
  const std::string top(UIModule::Instance()->GetNowTopUIName());
  // The odds window never becomes the top screen, yet it covers the page all the same.
  if ((top != "DivinationUI" && top != "ShowRewardListBarUI") || ShownUI<DivinationInfoUI>()) {
    // Another screen covers the page: its bubble goes, and the preview waits.
    UIModule::Instance()->HideUI("ShowRewardListBarUI");
    return;
  }
  if (delayUnitTime >= 0) return;

  delayUnitTime = kSecondsPerChest;
  // animShowInd counts closed chests, not chest numbers. With chests 0 and 1 open out of five, the
  // closed list is 2, 3, 4 and index 0 shows chest 2. Three closed chests appear at about 0.5, 1.3
  // and 2.1 seconds, and the bubble goes at about 2.9.
  if (const std::vector<int> closed = ChestsIn(kClosed); HasIndex(closed, animShowInd)) {
    ShowContents(bar, closed[animShowInd++]);
    if (const Ptr<ShowRewardListBarUI> bubble = ShownUI<ShowRewardListBarUI>()) bubble->ShownUnasked();
    return;
  }
  UIModule::Instance()->HideUI("ShowRewardListBarUI");
  animShowInd = -1;
}

// With thresholds 2, 5 and 10 and a count of 3, the parts are 1, 1/3 and 0, so the bar fills to
// about 0.44. The sum relies on InverseLerp staying between 0 and 1. The list must not be empty,
// since its size is the divisor.
float VideoChests::CalculateFillAmount(int current, const std::vector<int>& thresholds) {
  float parts = 0;
  int previous = 0;
  for (const int threshold : thresholds) {
    parts += InverseLerp(static_cast<float>(std::exchange(previous, threshold)), static_cast<float>(threshold),
                         static_cast<float>(current));
  }
  return parts / static_cast<float>(thresholds.size());
}

// A threshold's place in F5 is its chest's number, and the same number picks the reward in F6. The
// two lists must therefore keep the same order, and F6 needs an entry for each chest.
std::vector<int> VideoChests::Thresholds() const {
  std::vector<int> thresholds;
  for (const std::string& text : SplitNonEmpty(GameRule(rule).F5, ',')) thresholds.push_back(ParseInt(text));
  return thresholds;
}

std::vector<int> VideoChests::ChestsIn(State state) const {
  std::vector<int> chests;
  for (int index = 0, count = Count(Thresholds()); index < count; ++index) {
    if (StateOf(index) == state) chests.push_back(index);
  }
  return chests;
}

VideoChests::State VideoChests::StateOf(int index) const {
  // The claimed list holds chest numbers as text. It is checked first, because a claimed chest
  // still meets its threshold and would otherwise count as open.
  if (Contains(claimed(), ToText(index))) return kClaimed;
  return UserStatisticsData_Utility::GetAdNumber() >= Thresholds().at(index) ? kOpen : kClosed;
}

std::string VideoChests::RewardKeyOf(int index) const { return Split(GameRule(rule).F6, ',').at(index); }

/// The bubble stands on the top of the chest's count, so that it covers the chest that it opens but neither that count
/// nor the draw's guarantees above the row.
void VideoChests::ShowContents(UI_ProgressReward& bar, int index) const {
  // The position comes from the chest's child in the list, so Show must have filled the list
  // before this is called.
  const Ptr<UI_TaskChestTwo> chest = As<UI_TaskChestTwo>(bar.m_chestList->ChildAt(index));
  UICommon_Utility::ShowRewardListBar(chest->m_count->LocalToRoot({chest->m_count->Width() / 2, 0}),
                                      UserItemData_Utility::GetItemsByKeyList({RewardKeyOf(index)}, false));
}
