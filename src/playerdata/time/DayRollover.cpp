/*
 * Compares the time of the last check with now, runs the work of a new day if the date has
 * changed, then rolls over the purchase and patrol limits and asks for a cloud save. RollOver
 * makes the same comparison for day, week and month against a record of the caller's own, and uses
 * the shared time while that record is still zero.
 */
#include "playerdata/time/DayRollover.h"

#include "config/DataModule.h"
#include "config/vocabulary/FunName.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"
#include "playerdata/stages/UserPratolData_Utility.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "playerdata/tasks/UserOnoData_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/analytics/TrackSdkUtility.h"

namespace UserData_Utility {
namespace {

void StartHolidayDay() {
  bool isAnyOpen = false;
  for (const std::string& holiday : UserActivity_Utility::GetAllTimeActivityTypes()) {
    // Cleared for closed holidays too, unlike the counter below. The store refresh waits until
    // after the loop, so it runs once however many holidays are open.
    UserTimeActivityData_Utility::ClearTimeActivityUIPopUpState(holiday);
    if (!UserActivity_Utility::IsTimeActivityUIOpen(holiday)) continue;
    UserTimeActivityData_Utility::ClearTimeActivityUIUpNumber(holiday);
    isAnyOpen = true;
  }
  if (isAnyOpen) UserTimeActivityData_Utility::RefreshActivityStoreDataByRefreshType(RefreshType::daily);
}

void QueueDailyScreens() {
  // StartNewDay has already raised loginDay, so this waits until the counter has reached 2.
  if (!UserVipData_Utility::IsAnyVipActive() && UserDoc().loginDay > 1 && IsUnUnlock(FunName::Vip)) {
    GameKnowledgeData::DayShowVIPUI = true;
  }
  if (IsUnUnlock(FunName::DailyBuff)) GameKnowledgeData::DayShowDailyBuffHeroUI = true;
}

void StartNewDay() {
  Debuger::Log("玩家跨天处理");
  StartHolidayDay();
  TrackSdkUtility::first_login_time();
  UserTaskData_Utility::AddTaskTrackingID("LoginByDay", 1);

  UserData& document = EditUserDoc();
  document.loginDay = SaturatingAdd(document.loginDay, 1);

  QueueDailyScreens();
  UserStageData_Utility::SetShowMainLevelPassTip(false);
  UserOnoData_Utility::SaveOnoExp(0);
}

}  // namespace

void DealJumpDay() {
  const int64_t lastCheck = GetUserKVData(kLastRolloverKey)->l;
  const int64_t now = MyTime::SystemTime();
  UserActivity_Utility::ActivityOpen();

  // Runs once however long the player was away: five days' absence adds one login day.
  if (Timestamp_Utility::IsJumpDay(now, lastCheck)) StartNewDay();
  UserGiftBagData_Utility::RollOverPurchaseLimits();
  UserPratolData_Utility::RollOverRapidPatrols();
  // Has to come after the limits above, since RollOver falls back on this time when their own
  // record is still zero.
  EditUserKVData(kLastRolloverKey)->l = now;
  DataModule::Instance()->GetUser()->CloudSave(false);
}

TurnedPeriods RollOver(std::string_view record) {
  const int64_t now = MyTime::SystemTime();
  const int64_t rolledOver = GetUserKVData(record)->l;
  const int64_t since = rolledOver != 0 ? rolledOver : GetUserKVData(kLastRolloverKey)->l;
  // Moves on even if no period has turned, so each turn is reported once and the caller must act
  // on the result. The old time was copied into `since` beforehand.
  EditUserKVData(record)->l = now;
  return {Timestamp_Utility::IsJumpDay(now, since), Timestamp_Utility::IsCrossWeek(now, since),
          Timestamp_Utility::IsCrossMonth(now, since)};
}

}  // namespace UserData_Utility
