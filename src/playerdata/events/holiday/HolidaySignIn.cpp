/*
 * Counts the daily sign-ins of each holiday, with the entries of all events in one save record.
 * Each call reads the record as a copy, so a change lasts only if the copy is saved, as SignIn and
 * ClearSignInData do. SignIn counts the day and hands out no reward itself; the total it keeps
 * tells the red dot which reward row comes next.
 */
#include "playerdata/events/holiday/HolidaySignIn.h"

#include "config/tables/tasks/TaskData.h"
#include "kernel/MyTime.h"
#include "playerdata/events/holiday/HolidayRegistry.h"
#include "playerdata/save/SubDocument.h"
#include "playerdata/time/Timestamp_Utility.h"

namespace UserTimeActivityData_Utility {
namespace {

constexpr std::string_view SignInHubKey = "TimeActivitySignInHub";

struct SignInEntry {
  std::string activityType;
  int64_t lastSignInTime = 0;
  int totalSignInCount = 0;
  int consecutiveSignInCount = 0;

  JSON_FIELDS(activityType, lastSignInTime, totalSignInCount, consecutiveSignInCount)
};

struct SignInHub {
  std::vector<SignInEntry> signInEntries;

  // Adds a zeroed entry for a new event. The reference points into the vector, so it holds only
  // until another entry is added.
  SignInEntry& EntryOf(std::string_view activityType) {
    const auto entry = std::ranges::find(signInEntries, activityType, &SignInEntry::activityType);
    return entry != signInEntries.end() ? *entry : signInEntries.emplace_back(std::string(activityType));
  }

  JSON_FIELDS(signInEntries)
};

SignInHub GetSignInHub() { return ReadSubDocument<SignInHub>(SignInHubKey); }
void SaveSignInHub(const SignInHub& hub) { WriteSubDocument(SignInHubKey, hub); }

}  // namespace

bool SignIn(std::string_view activityType) {
  if (activityType.empty() || IsSignedInToday(activityType)) return false;

  SignInHub hub = GetSignInHub();
  SignInEntry& entry = hub.EntryOf(activityType);
  const int64_t now = MyTime::SystemTime();
  // Must be worked out before lastSignInTime is overwritten. A streak of 4 becomes 5 if the last
  // sign-in was yesterday; after a longer gap, or for a new entry, it starts again at 1.
  const bool signedYesterday = Timestamp_Utility::IsSameDay(entry.lastSignInTime, now - kSecondsPerDay);
  entry.consecutiveSignInCount = signedYesterday ? entry.consecutiveSignInCount + 1 : 1;
  entry.totalSignInCount += 1;
  entry.lastSignInTime = now;
  SaveSignInHub(hub);
  return true;
}

bool IsSignedInToday(std::string_view activityType) {
  const int64_t last = GetLastSignInTime(activityType);
  // A time of 0 means never signed in.
  return last > 0 && Timestamp_Utility::IsSameDay(last, MyTime::SystemTime());
}

// For a new event, EntryOf adds its blank entry to the temporary copy alone, so asking gives 0 and
// leaves the save untouched.
int GetSignInCount(std::string_view activityType) { return GetSignInHub().EntryOf(activityType).totalSignInCount; }
int64_t GetLastSignInTime(std::string_view activityType) { return GetSignInHub().EntryOf(activityType).lastSignInTime; }

TaskRows GetSignInTasksData(std::string_view activityType) {
  const std::string type = GetTimeActivitySignInTableTyoe(activityType);
  return type.empty() ? TaskRows() : TaskDataHandler::Instance().GetTypeTaskDataList(type);
}

std::string GetTimeActivitySignInTableTyoe(std::string_view activityType) {
  return UserActivity_Utility::GetTimeActivitySignInTaskType(activityType);
}

void ClearSignInData(std::string_view activityType) {
  SignInHub hub = GetSignInHub();
  const auto isOfEvent = [&](const SignInEntry& entry) { return entry.activityType == activityType; };
  // Saves only if an entry was removed.
  if (std::erase_if(hub.signInEntries, isOfEvent) > 0) SaveSignInHub(hub);
}

}  // namespace UserTimeActivityData_Utility
