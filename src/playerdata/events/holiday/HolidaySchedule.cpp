/*
 * Decides when each holiday is in play and when its screens are open, and stores the answers as
 * flags in two save records of the same shape. The rule's F5 is the first day of both periods, F6
 * the last day of play and F7 the last day of the screens. The recomputing functions compare these
 * with the system time and write through the setters, while the IsOpen queries and the searches
 * for an open event read the stored flags. When a screen flag turns from open to closed, the
 * event's OnUIClose runs.
 */
#include "playerdata/events/holiday/HolidaySchedule.h"

#include "config/tables/rules/GameRuleData.h"
#include "kernel/MyTime.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/events/holiday/HolidayRegistry.h"
#include "playerdata/offers/ActivityPacks.h"
#include "playerdata/save/SubDocument.h"
#include "playerdata/stages/StageProgress.h"
#include "playerdata/tasks/UserOnoData_Utility.h"
#include "playerdata/time/Timestamp_Utility.h"

namespace UserActivity_Utility {
namespace {

constexpr std::string_view kPlayStatesKey = "openTimeActivity";
constexpr std::string_view kScreenStatesKey = "openTimeActivityUI";

struct TimeActivityStateEntry {
  std::string ActivityType;
  bool IsOpen = false;

  JSON_FIELDS(ActivityType, IsOpen)
};

/// Which events are in one of the two periods.
struct TimeActivityStates {
  bool NewYear = false;  ///< The first holiday, which is older than the list.
  std::vector<TimeActivityStateEntry> states;

  // An event without an entry reads as closed.
  bool GetState(std::string_view type) const {
    if (type == TimeActivityType::Holiday1) return NewYear;
    const auto entry = std::ranges::find(states, type, &TimeActivityStateEntry::ActivityType);
    return entry != states.end() && entry->IsOpen;
  }

  // Must send the first holiday to NewYear just as GetState does, or a written flag would not be
  // read back. The reference may point into the vector, so use it before another entry is added.
  bool& FindOrCreateState(std::string_view type) {
    if (type == TimeActivityType::Holiday1) return NewYear;
    const auto entry = std::ranges::find(states, type, &TimeActivityStateEntry::ActivityType);
    // The new entry is filled in field order, so ActivityType has to stay the first field; IsOpen
    // starts false.
    return entry != states.end() ? entry->IsOpen : states.emplace_back(std::string(type)).IsOpen;
  }

  JSON_FIELDS(NewYear, states)
};

bool GetState(std::string_view key, std::string_view type) {
  const auto document = PeekSubDocument<TimeActivityStates>(key);
  return document && document->GetState(type);
}

/// Returns whether it changed.
bool SetState(std::string_view key, std::string_view type, bool isOpen) {
  // An unchanged flag is not written again, and the false returned here is what keeps a repeated
  // close from running OnUIClose twice.
  if (type.empty() || GetState(key, type) == isOpen) return false;
  EditSubDocument<TimeActivityStates>(key, [&](TimeActivityStates& all) { all.FindOrCreateState(type) = isOpen; });
  return true;
}

std::string FirstOpenType(std::string_view key) {
  for (const std::string& type : GetAllTimeActivityTypes()) {
    if (GetState(key, type)) return type;
  }
  return {};
}

// The column is passed as a member pointer, so one function serves F5, F6 and F7. Empty without a
// rule.
std::optional<int64_t> RuleDay(std::string_view type, std::string GameRuleData::*column) {
  const Ptr<const GameRuleData> rule = GetTimeActivityRuleData(type);
  return rule ? EventRecords::ParseRuleDate((*rule).*column) : std::nullopt;
}

// The day is given by its first second, so one that starts at 1000000 ends at 1086399. The minus
// one keeps the next midnight out, since the end itself still counts as open. A missing day gives
// 0, which lies before any present time and so reads as closed.
int64_t LastSecondOf(std::optional<int64_t> day) { return day ? *day + kSecondsPerDay - 1 : 0; }

bool IsNowBetweenStartAnd(int64_t end, std::string_view type) {
  const std::optional<int64_t> start = RuleDay(type, &GameRuleData::F5);
  const int64_t now = MyTime::SystemTime();
  return start && *start <= now && now <= end;
}

}  // namespace

void InitTimeActivity() {
  GetUserKVData(kPlayStatesKey);
  GetUserKVData(kScreenStatesKey);
}

void TimeActivityOpenState() {
  for (const std::string& type : GetAllTimeActivityTypes()) OpenTimeActivityType(type);
}

void OpenTimeActivityType(std::string_view type) {
  // The play flag is brought up to date first, so it is already current if closing the screens
  // then wipes the event.
  OpenTimeActivity(type);
  OpenUITimeActivity(type);
}

// The play flag follows the dates alone, while the screen flag also needs the unlock stage. An
// event can thus be in play with its screens closed.
void OpenTimeActivity(std::string_view type) { SetTimeActivityOpenState(type, isTimeActivityTaskOpen(type)); }

void OpenUITimeActivity(std::string_view type) {
  SetTimeActivityUIOpenState(type,
                             IsTimeActivityUnlock(type) && IsNowBetweenStartAnd(GetTimeActivityUIEndTime(type), type));
}

void SetTimeActivityOpenState(std::string_view type, bool isOpen) { SetState(kPlayStatesKey, type, isOpen); }

void SetTimeActivityUIOpenState(std::string_view type, bool isOpen) {
  // Just a change from open to closed goes on, and the flag is stored before the callback runs.
  // The callback is not checked for null, so a row in the registry must set it.
  if (!SetState(kScreenStatesKey, type, isOpen) || isOpen) return;
  if (const Ptr<const TimeActivityConfig> config = GetTimeActivityConfig(type)) config->OnUIClose(type);
}

void TimeActivityDataClear(std::string_view type) {
  using namespace UserTimeActivityData_Utility;
  ClearTimeActivityFunTypeData(type);
  UserGiftBagData_Utility::ClearActivityGiftPurchases(type);
  // Takes no event type, so the end of either holiday resets it.
  UserOnoData_Utility::SaveOnoExp(0);
  ClearAllActivityStoreData(type);
  ClearSignInData(type);
  ClearCJDrawData(type);
  ClearTimeActivityTaskChestGetIndex(type);
  ClearTimeActivityOneUIPopUpState(type);
  ClearTimeActivityUIUpNumber(type);

  // The exchange of what is left waits in the lobby's queue, so that it never opens over another pop-up.
  SetTimeActivityRecyleUpState(type);
}

bool IsTimeActivityOpen(std::string_view type) { return GetState(kPlayStatesKey, type); }
bool IsTimeActivityUIOpen(std::string_view type) { return GetState(kScreenStatesKey, type); }
std::string GetFirstOpenTimeActivityType() { return FirstOpenType(kPlayStatesKey); }
std::string GetFirstOpenTimeActivityUIType() { return FirstOpenType(kScreenStatesKey); }
bool HasAnyTimeActivityOpen() { return !GetFirstOpenTimeActivityType().empty(); }
bool HasAnyTimeActivityUIOpen() { return !GetFirstOpenTimeActivityUIType().empty(); }

std::string GetPreferredOpenTimeActivityType() {
  const std::string type = GetFirstOpenTimeActivityUIType();
  return type.empty() ? GetFirstOpenTimeActivityType() : type;
}

std::string GetPreferredOpenTimeActivityTypeOrDefault() {
  const std::string type = GetPreferredOpenTimeActivityType();
  return type.empty() ? TimeActivityType::Holiday1 : type;
}

// An F1 of 12 asks for stage 12 on normal difficulty, and 0 or less asks for none. Without a rule
// the event stays locked.
bool IsTimeActivityUnlock(std::string_view type) {
  const Ptr<const GameRuleData> rule = GetTimeActivityRuleData(type);
  return rule && (rule->F1 <= 0 || UserStageData_Utility::IsUnlock(ToText(rule->F1), Difficulty::kNormal));
}

bool isTimeActivityTaskOpen(std::string_view type) { return IsNowBetweenStartAnd(GetTimeActivityEndTime(type), type); }
int64_t GetTimeActivityEndTime(std::string_view type) { return LastSecondOf(RuleDay(type, &GameRuleData::F6)); }
int64_t GetTimeActivityUIEndTime(std::string_view type) { return LastSecondOf(RuleDay(type, &GameRuleData::F7)); }

bool IsTimeActivityLastDay(std::string_view type) {
  const int64_t end = GetTimeActivityUIEndTime(type);
  // An end of 0 means that there is no valid date, and must not be compared as if it were a day.
  return end > 0 && Timestamp_Utility::IsSameDay(MyTime::SystemTime(), end);
}

}  // namespace UserActivity_Utility
