/*
 * Keeps the daily state of the endless mode in one record of the user's save, which is made on
 * first use. A new day drops the locks, rolls gears, heroes and enemies, and refills the counters
 * for refreshes and battles. The flag for the opened screen lives apart from that record, in the
 * key/value store.
 */
#include "playerdata/endless/EndlessDay.h"

#include "config/tables/rules/GameRuleData.h"
#include "engine/core/Math.h"
#include "playerdata/endless/EndlessOffers.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/StageProgress.h"

namespace UserEndlessData_Utility {
namespace {

constexpr char kOpenedTodayKey[] = "EndlessAdvance";

// With 3 left, passing 0 leaves 2, and at 0 it stays 0. As 0 means "use one", passing it never
// sets the count to 0. The save is marked only if the count changed.
void SetOrUseOne(int& counter, int number) {
  const int left = number != 0 ? number : std::max(counter - 1, 0);
  if (std::exchange(counter, left) != left) SaveData();
}

// An unreadable base counts as 0, so the extras for finished campaigns and for membership still
// apply.
int DailyChallenges() {
  const int membership = UserVipData_Utility::IsSVipActive() ? ToInt(GameRule("SVIPEndlessMode").F1) : 0;
  return TryParseInt(GameRule("EndlessMode").F5).value_or(0) + MainLevelPassChallengeAdd() + membership;
}

}  // namespace

UserEndlessData& GetEndlessData() {
  std::shared_ptr<UserEndlessData>& record = UserDoc().endlessData;
  if (!record) record = std::make_shared<UserEndlessData>();
  return *record;
}

void InitData() {
  // One empty list is enough to renew everything, counters included.
  if (GetEndlessHero().empty() || GetEndlessGear().empty() || GetEndlessEnemy().empty()) DailyData();
}

void DailyData() {
  ClearLockTheInformation(EndlockType::lockGear);
  ClearLockTheInformation(EndlockType::lockHero);
  ClearEndlessAdvance();
  SetEndlessGear(false);
  SetEndlessHero(false);
  SetEndlessEnemy();
  SetEndlessRefresh(ToInt(GameRule("EndlessMode").F2));
  SetEndlessChallengeRefresh(DailyChallenges());
}

bool GetEndlessRefresh() { return GetEndlessRefreshNumber() > 0; }
int GetEndlessRefreshNumber() { return GetEndlessData().endlessRef; }
void SetEndlessRefresh(int number) { SetOrUseOne(GetEndlessData().endlessRef, number); }
bool GetEndlessChallengeRefresh() { return GetEndlessData().endlesschallenge > 0; }
void SetEndlessChallengeRefresh(int number) { SetOrUseOne(GetEndlessData().endlesschallenge, number); }

// Adds to what is left, without a limit in either direction.
void SetAddEndlessChallengeRefresh(int number) {
  GetEndlessData().endlesschallenge += number;
  if (number != 0) SaveData();
}

int MainLevelPassChallengeAdd() {
  int finished = 0;
  for (int difficulty = 0; difficulty < Difficulty::kCount; ++difficulty) {
    if (UserStageData_Utility::IsMainLevelPass(difficulty)) ++finished;
  }
  return finished;
}

int GetEndlessMaxWave() { return GetEndlessData().maxWave; }

// Stored the other way round: `v` is 1 once the screen has been opened.
bool GetEndlessAdvance() { return GetUserKVData(kOpenedTodayKey)->v == 0; }
void SetEndlessAdvance() { SetUserKVData({.key = kOpenedTodayKey, .v = 1}); }
void ClearEndlessAdvance() { SetUserKVData({.key = kOpenedTodayKey}); }

}  // namespace UserEndlessData_Utility
