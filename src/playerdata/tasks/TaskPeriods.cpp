// Starts new days and weeks.
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/KVkeyType.h"
#include "config/vocabulary/TaskType.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "playerdata/draws/UserDivinationData_Utility.h"
#include "playerdata/draws/UserFunGearData_Utility.h"
#include "playerdata/endless/EndlessDay.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/offers/PackPopUps.h"
#include "playerdata/perks/UserStatisticsData_Utility.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/stores/ResourceStores.h"
#include "playerdata/stores/UserSpStoreData_Utility.h"
#include "playerdata/tasks/SignIn.h"
#include "playerdata/tasks/TaskBoards.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "ui/screens/lobby/endless/EndlessUI.h"
#include "ui/screens/lobby/home/CoverUI.h"

namespace UserTaskData_Utility {
namespace {

// A task week is seven days from the board's last restart, not a calendar week: restarted on a
// Wednesday, it is due again from the next Wednesday on.
constexpr int kDaysPerTaskWeek = 7;

/// A clock that was set back counts too.
int DaysIntoPeriod(std::string_view taskType, int64_t now) {
  return Timestamp_Utility::GetDaysBetweenTimestamps(now, GetChestStartTime(taskType));
}

void RestartBoard(std::string_view taskType, int64_t now) {
  SetChestStartTime(taskType, now);
  ResetUserTaskData(taskType);
  ResetUseItemApData(GetTaskApItemType(taskType));
  // The place has to go back to 0 along with the points, because GetChestState tests it first and
  // would go on reporting last period's chests as claimed.
  SetApChestGetData(taskType, 0);
}

// Shared by the daily and the weekly roll. The lobby is refreshed after the roll, so that it draws
// the new result.
void RollBoostedHeroes(void (*roll)()) {
  if (!UserData_Utility::IsUnUnlock(FunName::DailyBuff)) return;
  roll();
  if (const Ptr<CoverUI> lobby = ShownUI<CoverUI>()) lobby->DailyRefresh();
}

void ResetDailyLimits() {
  UserCoinStoreData_Utility::DayReSetReward();
  UserEnergyData_Utility::DayReSetReward();
  UserNoAdCouponData_Utility::DayReSetReward();
  UserDivinationData_Utility::ReSetDayLottery();
  UserFunGearData_Utility::ReSetDayLottery();
  UserFunGearData_Utility::RefreshData();
  UserDivinationData_Utility::RefreshData();
  UserStatisticsData_Utility::RefreshAdNumber();
  UserSpStoreData_Utility::DayReSetReward();
  UserGiftBagData_Utility::ClearHeroGiftBagShow("");
  UserGiftBagData_Utility::ClearGiftBagShow();
  UserGiftBagData_Utility::ClearGiftBagPopUpCount("");
  UserEndlessData_Utility::DailyData();
}

void OpenSignInDayIfDue(int64_t now) {
  const KVRecord lastClaim = GetUserKVData(KVkeyType::Day7UnlockDay);
  // A zero time marks the first run. Its moment is kept as text in `s` and as the time in `l`, and
  // a sign-in day opens without waiting for a change of date.
  if (lastClaim->l == 0) {
    EditUserKVData(KVkeyType::Day7UnlockDay)->s = ToText(now);
    lastClaim->l = now;
  } else if (!Timestamp_Utility::IsJumpDay(now, lastClaim->l)) {
    return;
  }
  // The time in `l` is not moved on for a later date, so the next login can get here again until a
  // claim updates it. OpenNextSignInDay copes with that by doing nothing while a day is waiting.
  OpenNextSignInDay();
  UserDailyBuffData_Utility::InitData();
}

void StartWeek(int64_t now) {
  RestartBoard(TaskType::Weekly, now);
  Debuger::Log("重置每周任务");
  RollBoostedHeroes(UserDailyBuffData_Utility::SetWeekBuffHero);
}

void StartDay(int64_t now) {
  UserActivity_Utility::ClearCycleActivtyUIUp();
  RestartBoard(TaskType::Daily, now);
  // This board has no check of its own in LoginSetData; it follows the start time of the daily
  // board.
  RestartBoard(TaskType::DailyLevel, now);
  Debuger::Log("重置每日任务");
  ResetDailyLimits();
  RollBoostedHeroes(UserDailyBuffData_Utility::SetDailyBuffHero);
  UserDailyBuffData_Utility::SetClearRedPosClick();
  if (const Ptr<EndlessUI> endless = ShownUI<EndlessUI>()) endless->DailyRefresh();
}

}  // namespace

// The three checks are independent, so one login can open a sign-in day, a week and a day. The
// week goes before the day, so the weekly roll of heroes comes before the daily one. After several
// days away each still runs only once, because a restart sets the board's start time to now.
void LoginSetData() {
  const int64_t now = MyTime::SystemTime();
  OpenSignInDayIfDue(now);
  if (DaysIntoPeriod(TaskType::Weekly, now) >= kDaysPerTaskWeek) StartWeek(now);
  if (DaysIntoPeriod(TaskType::Daily, now) > 0) StartDay(now);
}

}  // namespace UserTaskData_Utility
