/*
 * Answers from one stored record per event type, whose l holds the turn number and whose v holds
 * the open flag. The countdown sets that stored turn against the event's calendar, and the close
 * handlers pass on to the compensation of each event. Settling and wiping are separate steps, and
 * their order matters: for the exploration, wiping first would remove the leftover pickaxes that
 * the settlement buys back.
 */
#include "playerdata/events/cycle/CycleTurns.h"

#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "kernel/MyTime.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/events/cycle/CycleKeys.h"
#include "playerdata/events/cycle/CycleSchedule.h"
#include "playerdata/offers/LimitTimePacks.h"
#include "playerdata/save/KeyValues.h"

namespace UserCycleActivityData_Utility {

int GetCycleActivityTurnNumber(std::string_view activityType) {
  return Saturate(GetUserKVData(KvKeys::CycleActivityOpenState(activityType))->l);
}

bool GetCycleActivityOpenState(std::string_view activityType) {
  // This flag reports the event as open without touching the stored record, so the turn number can
  // still be 0 while the answer is true.
  if (GameKnowledgeData::inifGameGmEnter && activityType != CycleActivityType::ExplorationOpen) return true;
  return GetUserKVData(KvKeys::CycleActivityOpenState(activityType))->v != 0;
}

int64_t GetCycleActivityCountDown(std::string_view activityType) {
  const int turn = GetCycleActivityTurnNumber(activityType);
  if (turn == 0 || !GetCycleActivityOpenState(activityType)) return 0;
  const std::optional<CycleCalendar> calendar = CycleCalendar::Of(activityType);
  if (!calendar) return 0;

  // The stored flag can still say open after the turn's last second, so the difference is held at
  // 0. With start 1000, period 500 and 100 open seconds, turn 3 ends at 2100: 60 seconds are left
  // at 2040 and none at 2200.
  const int64_t left = std::max<int64_t>(calendar->EndOf(turn) - MyTime::SystemTime(), 0);
  if (left == 0 && activityType == CycleActivityType::ThemeChallenge) HandleThemeChallengeClose(turn);
  return left;
}

void HandleThemeChallengeClose(int turn) { CompensateThemeChallengeChestRewardIfNeeded(turn); }
void HandleExplorationClose(int turn) { CompensateExplorationPickaxeRewardIfNeeded(turn); }
void HandleLimitTimeSprintClose() { CompensateLimitTimeSprintRewardIfNeeded(); }

void ClearCycleActivityData(std::string_view activityType) {
  if (activityType == CycleActivityType::LimitTimeGiftPack) UserGiftBagData_Utility::ClearLimitTimeGiftPackData();
  if (activityType == CycleActivityType::LimitTimeSprint) ClearLimitTimeSprintData();
  if (activityType == CycleActivityType::ExplorationOpen) ClearExplorationData();
  if (activityType == CycleActivityType::ThemeChallenge) {
    ClearThemeChallengeTaskData();
    ClearThemeChallengeChestGetIndex();
    EventRecords::RemoveAll(UserItemType::ThemeChallengeTaskAp);
  }
}

float GetCycleActivityGiftBagCumRecharge() { return GetUserKVData(KvKeys::CycleActivityGiftBagCumRecharge)->v; }
void SetCycleActivityGiftBagCumRecharge(float tier) {
  EventRecords::SetNumber(KvKeys::CycleActivityGiftBagCumRecharge, tier);
}

}  // namespace UserCycleActivityData_Utility
