/*
 * Works out from the rules and the clock which turn each cycle event is in, and moves the stored
 * state along. A refresh computes turn and openness, and the setter compares them with what is
 * stored. An ending turn is reported and settled before the new state is written, and an open
 * event then gets its gift tier, theme or sprint task. The endless season is refreshed by the same
 * entry point.
 */
#include "playerdata/events/cycle/CycleSchedule.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/KVkeyType.h"
#include "engine/core/Date.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "playerdata/endless/EndlessSeason.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/events/cycle/CycleKeys.h"
#include "playerdata/offers/LimitTimePacks.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/stages/StageProgress.h"
#include "services/analytics/ActivityEvents.h"

// One period is the open time in hours plus the pause in days: 72 hours and 4 days make 7 days. A
// period of 0 or less is refused, as TurnAt divides by it.
std::optional<CycleCalendar> CycleCalendar::Of(std::string_view type) {
  const GameRuleData& rule = GameRule(type);
  const std::optional<int64_t> start = EventRecords::ParseRuleDate(rule.F5);
  const int64_t openSeconds = RoundToInt(rule.F2) * kSecondsPerHour;
  const int64_t period = openSeconds + RoundToInt(rule.F3) * kSecondsPerDay;
  if (!start || period <= 0) return std::nullopt;
  return CycleCalendar{*start, openSeconds, period};
}

int CycleCalendar::TurnAt(int64_t time) const {
  // With a period of 7 days, exactly 7 days after the start is still turn 1 and one second later
  // is turn 2, while exactly 14 days after it is already turn 3.
  if (time < start) return 0;
  // The first turn, unlike the others, keeps the second at which its period ends.
  return time <= start + period ? 1 : Saturate((time - start) / period + 1);
}

namespace UserActivity_Utility {
namespace {

using namespace UserCycleActivityData_Utility;

bool IsCycleEventUnlocked(std::string_view type) {
  // A stage of 0 means that the event needs no stage.
  const float stage = GameRule(type).F1;
  return stage == 0 || UserStageData_Utility::IsUnlock(ToText(stage), Difficulty::kNormal);
}

/// Counts from 1; 0 if none was bought.
int LastBoughtGiftPack() {
  // Searches from the end, so if packs 1 and 3 of four were bought, the result is 3.
  const std::vector<std::string> packs = UserGiftBagData_Utility::GetLimitTimeGiftPackIDList();
  int place = Count(packs);
  while (place > 0 && UserGiftBagData_Utility::GetLimitTimeGiftPackPurchaseCount(packs[place - 1]) < 1) --place;
  return place;
}

void ReportTurnEnd(std::string_view type, int turn) {
  if (type == CycleActivityType::LimitTimeGiftPack)
    TrackSdkUtility::limit_giftpack_end(ToText(turn), LastBoughtGiftPack());
  if (type == CycleActivityType::ThemeChallenge) TrackSdkUtility::theme_challenge_end(turn);
  // Reads the live rank, so the report has to come before the turn is settled.
  if (type == CycleActivityType::LimitTimeSprint) TrackSdkUtility::sprint_end(GetLimitTimeSprintCurrentRank(), turn);
}

/// Reads the turn's data, so the stored state must still name that turn.
void SettleTurn(std::string_view type, int turn) {
  if (type == CycleActivityType::ThemeChallenge) HandleThemeChallengeClose(turn);
  if (type == CycleActivityType::ExplorationOpen) HandleExplorationClose(turn);
  if (type == CycleActivityType::LimitTimeSprint) HandleLimitTimeSprintClose();
  ClearCycleActivityData(type);
}

/// The tier with the lowest threshold that covers what the player has spent, else the highest.
void ChooseGiftPackTier() {
  // The threshold comes first in each pair so that sorting orders by it. In the rule text the tier
  // comes first: with "1_100,2_500", spending 100 gives tier 1, while 300 and 900 both give tier
  // 2.
  std::vector<std::pair<float, int>> tiersByThreshold;
  for (const std::string& entry : SplitNonEmpty(GameRule(CycleActivityType::LimitTimeGiftPack).F6, ',')) {
    const std::optional<int> tier = TryParseInt(BeforeFirst(entry, '_'));
    const std::optional<float> threshold = TryParseFloat(AfterFirst(entry, '_'));
    if (tier && threshold) tiersByThreshold.emplace_back(*threshold, *tier);
  }
  // Without a readable entry, the tier chosen earlier stays.
  if (tiersByThreshold.empty()) return;

  std::ranges::sort(tiersByThreshold);
  const float spent = GetUserKVData(KVkeyType::CumRecharge)->v;
  const auto covering = std::ranges::find_if(tiersByThreshold, [&](const auto& tier) { return tier.first >= spent; });
  SetCycleActivityGiftBagCumRecharge((covering != tiersByThreshold.end() ? *covering : tiersByThreshold.back()).second);
}

}  // namespace

void ActivityOpen() {
  RefreshAllCycleActivityState();
  UserEndlessData_Utility::RefreshEndlessSeason();
}

void RefreshAllCycleActivityState() {
  using namespace CycleActivityType;
  for (const char* type : {LimitTimeGiftPack, ThemeChallenge, LimitTimeSprint, ExplorationOpen})
    RefreshCycleActivityState(type);
}

void RefreshCycleActivityState(std::string_view type) {
  const std::optional<CycleCalendar> calendar = CycleCalendar::Of(type);
  const int64_t now = MyTime::SystemTime();
  // An event that is locked or has no valid calendar is in turn 0, and the test for `turn > 0`
  // below then keeps the empty calendar from being read. Once `now` is past the turn's end, the
  // event is closed but the turn keeps its number.
  const int turn = calendar && IsCycleEventUnlocked(type) ? calendar->TurnAt(now) : 0;
  SetCycleActivityOpenState(type, turn > 0 && now <= calendar->EndOf(turn), turn);
}

void SetCycleActivityOpenState(std::string_view type, bool isOpen, int turnNumber) {
  const std::string key = KvKeys::CycleActivityOpenState(type);
  const bool wasOpen = GetUserKVData(key)->v > 0;
  const int storedTurn = GetCycleActivityTurnNumber(type);
  // Without a stored turn the new one stands in, so the first turn ever seen does not count as a
  // change and settles nothing.
  const int endingTurn = storedTurn >= 1 ? storedTurn : turnNumber;
  const bool turnChanged = endingTurn != turnNumber;
  const bool closing = wasOpen && !isOpen;

  if (closing && endingTurn >= 1) ReportTurnEnd(type, endingTurn);
  // A turn can be settled twice: when turn 3 closes, and again when turn 4 replaces the stored 3.
  // The handlers must therefore cope with a repeated call for the same turn.
  if (closing || turnChanged) SettleTurn(type, endingTurn);
  // Overwrites the old turn number, so it must stay below the settling.
  SetUserKVData({.key = key, .v = isOpen ? 1.0f : 0.0f, .l = turnNumber});
  if (!isOpen) return;

  // Chosen once a turn, so what the player spends during it does not move the tier. The two calls
  // below run at every refresh while their event is open.
  if (type == CycleActivityType::LimitTimeGiftPack && (!wasOpen || turnChanged)) ChooseGiftPackTier();
  if (type == CycleActivityType::ThemeChallenge) EnsureThemeChallengeThemeForTurn(turnNumber);
  if (type == CycleActivityType::LimitTimeSprint) EnsureLimitTimeSprintTaskForTurn(turnNumber);
}

// Negative numbers are raised to 0 both here and in the setter, so a bad stored value does no harm
// to callers.
int GetCycleActivtyUIUpStage() { return std::max(EventRecords::GetNumber(KvKeys::CycleActivityUIUpNumber), 0); }
void SetCycleActivtyUIUpStage(int stage) {
  EventRecords::SetNumber(KvKeys::CycleActivityUIUpNumber, std::max(stage, 0));
}
void ClearCycleActivtyUIUp() { SetCycleActivtyUIUpStage(0); }

}  // namespace UserActivity_Utility
