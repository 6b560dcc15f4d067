/*
 * Keeps the loss counters as key values in the save and derives the player's day number from the
 * stored registration time.
 */
#include "playerdata/features/PlayCounters.h"

#include "config/vocabulary/KVkeyType.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/time/Timestamp_Utility.h"

namespace UserData_Utility {
namespace {

constexpr std::string_view kLossesKey = "FailedTime";
constexpr std::string_view kLosingStreakKey = "LevelFailPro";

}  // namespace

void AddFailedTime() { EditUserKVData(kLossesKey)->v += 1; }

int GetFailedTime() { return ToInt(GetUserKVData(kLossesKey)->v); }

void SetLevelFailPro(int addCount, bool isClearNum) {
  const KVRecord streak = EditUserKVData(kLosingStreakKey);
  // When clearing, addCount is ignored.
  streak->v = isClearNum ? 0 : streak->v + addCount;
}

int GetLevelFailPro() { return ToInt(GetUserKVData(kLosingStreakKey)->v); }

int GetRegisterDay() {
  const int64_t registered = GetUserKVData(KVkeyType::register_time)->l;
  if (registered == 0) return 0;
  // Adding 1 makes the first day 1 rather than 0; a registration time of 0 has already returned,
  // as it means unknown.
  const int day = SaturatingAdd(Timestamp_Utility::GetDaysBetweenTimestamps(MyTime::SystemTime(), registered), 1);
  Debuger::Log(fmt::format("GetRegisterDay 获得当前天数，从注册到现在:||{} register_time:{}", day, registered));
  return day;
}

}  // namespace UserData_Utility
