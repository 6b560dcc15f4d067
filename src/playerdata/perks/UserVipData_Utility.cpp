/*
 * Runs both memberships through the same helpers, which work on the records that a Membership
 * names. A card item goes through UseCards to AddMembershipDays, which moves the end of a running
 * membership or calls Start. Start lets TurnDay settle the old days before it overwrites the
 * records. Whether a membership is active is not stored but read from its end time, so it lapses
 * by itself.
 */
#include "playerdata/perks/UserVipData_Utility.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/KVkeyType.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "playerdata/endless/UserEndlessData_Utility.h"
#include "playerdata/perks/Membership.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/UserPratolData_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "playerdata/time/Timestamp_Utility.h"

namespace UserVipData_Utility {
namespace {

int64_t EndOf(const Membership& card) { return GetUserKVData(card.endKey)->l; }

bool IsActive(const Membership& card) { return EndOf(card) >= MyTime::SystemTime(); }

/// Counts each day of the membership once, also those on which the game stayed closed.
void TurnDay(const Membership& card) {
  const int64_t now = MyTime::SystemTime();
  const int64_t counted = GetUserKVData(card.daysKey)->l;
  // Days after the end do not count: a membership that ended on the 3rd is counted up to the 3rd,
  // even if this first runs on the 10th.
  const int64_t upTo = std::min(EndOf(card), now);
  if (counted == 0 || !Timestamp_Utility::IsJumpDay(upTo, counted)) return;

  UserTaskData_Utility::AddTaskTrackingID(card.daysKey, Timestamp_Utility::GetDaysBetweenTimestamps(upTo, counted));
  EditUserKVData(card.daysKey)->l = upTo;
  // The new record carries no `v`, which opens the claim again.
  SetUserKVData({.key = std::string(card.claimKey), .l = now});
}

void Start(const Membership& card, int days) {
  // Has to come first, as it reads the old end and the old counted time, and both are overwritten
  // below.
  TurnDay(card);
  // Memberships end at midnight, so the last claim of one that has ended was not today's.
  if (!IsActive(card)) EditUserKVData(card.claimKey)->v = 0;

  const int64_t now = MyTime::SystemTime();
  EditUserKVData(card.endKey)->l = GetVipEndOfDayTimestamp(days, now);
  SetUserKVData({.key = std::string(card.daysKey), .l = now});
}

void UseCards(const Membership& card, const UserItemData& item, void (*giveImmediatePerks)()) {
  // Each card of a stack counts: three cards of 7 days give 21. A count below 1 is taken as one
  // card.
  const int days = SaturatingMultiply(GameRuleDataHandler::Instance().VIPCardDay(item.rare), std::max(item.count, 1));
  // Read before the days are added, because afterwards the membership is active in either case.
  const bool wasActive = IsActive(card);
  AddMembershipDays(card, days);
  if (!wasActive) {
    EditUserKVData(card.endKey)->s = "card";
    giveImmediatePerks();  // After the start: the longer patrol is for active members.
  }
  OnCardUsed().Emit();
}

}  // namespace

bool IsVipActive() { return IsActive(kVipMembership); }
bool IsSVipActive() { return IsActive(kSVipMembership); }
bool IsAnyVipActive() { return IsVipActive() || IsSVipActive(); }

int64_t GetVipTime() { return EndOf(kVipMembership); }
int64_t GetSVipTime() { return EndOf(kSVipMembership); }

int64_t GetVipEndOfDayTimestamp(int addVipDay, int64_t baseTime) {
  // A whole day less one second leads from the start of the target day to its last second. One day
  // from noon on the 5th gives 23:59:59 on the 6th.
  return Timestamp_Utility::GetTargetAddDayTimestamp(baseTime, addVipDay) + kSecondsPerDay - 1;
}

void SetVipTime(int addVipDay) { Start(kVipMembership, addVipDay); }
void SetSVipTime(int addVipDay) { Start(kSVipMembership, addVipDay); }

void AddMembershipDays(const Membership& card, int days) {
  if (IsActive(card)) {
    // Counts from the old end and not from now, so the days left are kept: an end on the 10th plus
    // 7 days is the 17th.
    EditUserKVData(card.endKey)->l = GetVipEndOfDayTimestamp(days, EndOf(card));
  } else {
    Start(card, days);
  }
  const std::shared_ptr<UserTaskData> firstTime = UserTaskData_Utility::GetUserTaskData(card.firstTask);
  if (firstTime && firstTime->count == 0) UserTaskData_Utility::AddTaskTrackingID(card.firstTask, 1);
}

void SetVipImmAbility() {}  // VIP has no perk of this kind.

void SetSVipImmAbility() {
  UserEndlessData_Utility::SetAddEndlessChallengeRefresh(ToInt(GameRule("SVIPEndlessMode").F1));
  UserPratolData_Utility::PatoleRefreshMaxDurationMintue();
}

void VipCardDeal(const ItemPtr& vipCardItem) { UseCards(kVipMembership, *vipCardItem, SetVipImmAbility); }
void SVipCardDeal(const ItemPtr& vipCardItem) { UseCards(kSVipMembership, *vipCardItem, SetSVipImmAbility); }

Event<>& OnCardUsed() {
  static Event<> event;
  return event;
}

void VipRechargeStatistics(float value) {
  Debuger::Log("累计充值统计 + " + ToText(value));
  EditUserKVData(KVkeyType::CumRecharge)->v += value;
  UserTaskData_Utility::AddTaskTrackingID("PayMoney", 1);
  // Tracked in hundredths, so 2.50 adds 250.
  UserTaskData_Utility::AddTaskTrackingID("PiggyCabbage", ToInt(value * 100.0f));
}

float GetCumRecharge() { return GetUserKVData(KVkeyType::CumRecharge)->v; }

int GetToDayVIPReward() { return ToInt(GetUserKVData(kVipMembership.claimKey)->v); }
int GetToDaySVIPReward() { return ToInt(GetUserKVData(kSVipMembership.claimKey)->v); }

void SetToDayVIPReward() { EditUserKVData(kVipMembership.claimKey)->v = 1; }
void SetToDaySVIPReward() { EditUserKVData(kSVipMembership.claimKey)->v = 1; }

// Changes nothing while the day is already counted, so it may be called repeatedly.
void ReSetToDayVIPReward() { TurnDay(kVipMembership); }
void ReSetToDaySVIPReward() { TurnDay(kSVipMembership); }

}  // namespace UserVipData_Utility
