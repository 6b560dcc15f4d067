/*
 * Spends energy and regenerates it from a single stored time, when the next point is due. No timer
 * runs here: RegenerateEnergy works out from the clock how many points have come due since and
 * moves that time on.
 */
#include "playerdata/inventory/Energy.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Date.h"
#include "kernel/MyTime.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "playerdata/time/Reminders.h"

namespace UserItemData_Utility {

int GetMaxEnergy() {
  const float bonus = UserVipData_Utility::IsSVipActive() ? GameRule("StaminaSVIP").F1 : 0;
  return ToInt(GameRule("Stamina").F1 + bonus);
}

int GetStaminaRecoveryTime() {
  const Ptr<const GameRuleData> rule = GameRuleDataHandler::Instance().Find("StaminaRecover");
  // The StaminaRecover rule is in seconds; the fallback in Stamina is in minutes.
  return ToInt(rule ? rule->F1 : GameRule("Stamina").F2 * kSecondsPerMinute);
}

int GetStartConsumesStamina() { return 5; }

int ReduceEnergyCount(std::string_view uuid, int count) {
  const ItemPtr energy = GetItem(uuid);
  if (!energy) return 0;

  const int maximum = GetMaxEnergy();
  const bool wasFull = energy->count >= maximum;
  energy->count = std::max(0, Saturate(int64_t{energy->count} - count));
  UserTaskData_Utility::AddTaskTrackingID("ExertsStamina", count);
  // Only the drop from full starts the clock. Spending while already below the maximum leaves the
  // running count-down alone.
  if (wasFull && energy->count < maximum) UpdateEnergyTime(MyTime::SystemTime() + GetStaminaRecoveryTime());
  SaveData();
  if (energy->type == UserItemType::Energy) CommonData_Utility::AppPushMessageEnergy();
  return energy->count;
}

void UpdateEnergyTime(int64_t time) { EditUserDoc().energy.lastTime = time; }

int RegenerateEnergy() {
  const int64_t missing = int64_t{GetMaxEnergy()} - GetItemCount(UserItemType::Energy);
  const int64_t period = GetStaminaRecoveryTime();
  // Also keeps a zero period from reaching the division below.
  if (missing <= 0 || period <= 0) return 0;

  const int64_t now = MyTime::SystemTime();
  // A stored time of 0 or less reads as long overdue, which fills energy up to the maximum.
  const int64_t due = std::max<int64_t>(UserDoc().energy.lastTime, 0);
  if (due > now + period) UpdateEnergyTime(now + period);  // The clock was set back.
  if (due > now) return 0;

  // A point noticed a moment late starts the next count-down at its full length.
  constexpr int64_t kGraceSeconds = 3;
  const int64_t overdue = now - due <= kGraceSeconds ? 0 : now - due;
  // With a period of 300 and 700 seconds overdue, 700 / 300 + 1 gives 3 points, and the next is
  // due in 300 - 100 = 200 seconds. The cap by what is missing lowers only the points.
  const int points = Saturate(std::min(overdue / period + 1, missing));
  UpdateEnergyTime(now + period - overdue % period);
  GrantRewardKeys({fmt::format("{}_{}", UserItemType::Energy, points)});
  return points;
}

}  // namespace UserItemData_Utility
