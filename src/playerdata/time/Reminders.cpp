/*
 * Books local notifications for energy, patrols, long absence and a holiday. Each function works
 * out a moment and passes it to Remind with the key of a rule row, which supplies the notification
 * id and the texts. As the id stays the same, calling again replaces the earlier reminder.
 */
#include "playerdata/time/Reminders.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/Date.h"
#include "engine/core/Math.h"
#include "kernel/MyTime.h"
#include "kernel/ui/common/FlyEffects.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/inventory/Energy.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/UserPratolData_Utility.h"
#include "services/notifications/LocalNotificationManager.h"

namespace CommonData_Utility {
namespace {

constexpr int64_t kMorning = 8 * kSecondsPerHour;
constexpr int64_t kNoon = 12 * kSecondsPerHour;
constexpr int64_t kBedtime = 21 * kSecondsPerHour;

/// Puts a moment of the night off until the morning.
int64_t AfterQuietHours(int64_t time) {
  const int64_t midnight = Date::StartOfDay(time);
  // 22:30 moves to 08:00 the next day. On the line below, 03:00 moves to 08:00 the same day, while
  // 20:59 stays as it is.
  if (time >= midnight + kBedtime) return midnight + kSecondsPerDay + kMorning;
  return std::max(time, midnight + kMorning);
}

int64_t NoonOf(int64_t time) { return Date::StartOfDay(time) + kNoon; }

/// Replaces the rule's reminder by one at `time`, or by none if that has passed. No time leaves it as it is.
void Remind(std::string_view ruleKey, std::optional<int64_t> time) {
  LocalNotificationManager::RequestPermission();
  const Ptr<const GameRuleData> rule = GameRuleDataHandler::Instance().GetByKey(ruleKey);
  if (!rule || !time) return;

  const int id = ToInt(rule->F1);
  // Cancelled before the delay is checked, so a moment that has passed also removes the old
  // reminder.
  LocalNotificationManager::Cancel(id);
  // Saturated so that a moment far ahead does not wrap when it is narrowed to int.
  const int delay = Saturate(*time - MyTime::SystemTime());
  if (delay >= 1) LocalNotificationManager::Schedule(id, delay, Lz().GetText(rule->F5), Lz().GetText(rule->F6));
}

int64_t EnergyReminderTime() {
  const int64_t now = MyTime::SystemTime();
  const int64_t points = UICommon_Utility::GetEnergyUICount();
  const int64_t maximum = UserItemData_Utility::GetMaxEnergy();
  const int64_t period = UserItemData_Utility::GetStaminaRecoveryTime();
  const bool canStillFight = points >= UserItemData_Utility::GetStartConsumesStamina();
  if (canStillFight) return now + maximum * period;

  const int64_t nextPoint = std::max(now, UserDoc().energy.lastTime);
  // One missing point arrives at nextPoint itself, so one period fewer is added: with 10 of 30
  // points and 600 seconds each, 19 * 600 = 11,400 seconds. The lower bound of 0 covers energy
  // that is already full.
  const int64_t full = nextPoint + std::max<int64_t>(0, maximum - points - 1) * period;
  return AfterQuietHours(std::max(full, now + 1));
}

// Counts from today's noon whatever the hour: called on Monday at 18:00 with 3 days, it gives
// Thursday at 12:00.
void RemindAfterDaysAway(std::string_view ruleKey, int days) {
  Remind(ruleKey, NoonOf(MyTime::SystemTime()) + days * kSecondsPerDay);
}

}  // namespace

void AppPushMessageEnergy() { Remind("MessagePush001", EnergyReminderTime()); }

void AppPushMessageGoOnPatrol() {
  const int64_t longestPatrol = UserPratolData_Utility::PatrolMaxDurationMintue() * kSecondsPerMinute;
  // The start is used in seconds here, like the duration added to it.
  Remind("MessagePush002", AfterQuietHours(UserDoc().pratolData.startMsTs + longestPatrol));
}

void AppPushMessageLongPeriodOfInactivity3Days() { RemindAfterDaysAway("MessagePush003", 3); }

void AppPushMessageLongPeriodOfInactivity7Days() { RemindAfterDaysAway("MessagePush004", 7); }

void AppPushMessageHolidayNewYear() {
  const int64_t end = UserActivity_Utility::GetTimeActivityEndTime("Holiday1OpenRule");
  // An end below 1 means there is no date, and Remind then leaves an earlier reminder in place.
  // Otherwise it is noon on the date of the end, whatever the hour of the end itself.
  Remind("MessagePush005", end < 1 ? std::nullopt : std::optional(NoonOf(end)));
}

}  // namespace CommonData_Utility
