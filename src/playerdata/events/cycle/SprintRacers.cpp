/*
 * Draws up the racers of a race, stores them as JSON texts in one record, and brings them up to
 * date when they are read. A rival's finish is fixed at the start in GameOverTime; once that many
 * seconds have passed, a display read copies it to time, saves the list and then ranks it. The
 * player's time comes from the task count, through a refresh of its own that the display reads do
 * not call. It has to run before them where the player's final rank matters.
 */
#include "playerdata/events/cycle/SprintRacers.h"

#include <random>

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/tasks/TaskData.h"
#include "engine/core/Date.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "kernel/MyTime.h"
#include "playerdata/events/cycle/CycleKeys.h"
#include "playerdata/events/cycle/CycleTurns.h"
#include "playerdata/events/cycle/Sprint.h"
#include "playerdata/save/SubDocument.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/PlayerRanking.h"
#include "playerdata/tasks/TaskProgress.h"
#include "ui/screens/lobby/ranking/RankingListData.h"

namespace UserCycleActivityData_Utility {
namespace {

// Marks the player among the racers, in the saved list too. The lane cannot serve for this, as it
// is shuffled for each race.
constexpr int kPlayerIntensity = -1;
constexpr int kRivalPoolSize = 100;
constexpr int kPaceSeconds = 30;

int64_t SecondsRaced() { return std::max<int64_t>(MyTime::SystemTime() - GetLimitTimeSprintChallengeStartTime(), 0); }
int TaskCountOf(Ptr<const TaskData> task) { return UserTaskData_Utility::GetUserTaskData(task->ID)->count; }

/// From 0.92 to 1.08, and the same whenever it is asked for that lane and half minute.
float PaceOf(int lane, int64_t elapsed) {
  const int turn = GetCycleActivityTurnNumber(CycleActivityType::LimitTimeSprint);
  // The whole division keeps the seed the same for 30 seconds, so the pace needs no saving. At 95
  // seconds, in lane 2 of turn 5, the seed is 3 * 17 + 2 * 31 + 5 * 97 = 598.
  std::mt19937 dice(elapsed / kPaceSeconds * 17 + lane * 31 + turn * 97);
  return Lerp(0.92f, 1.08f, static_cast<float>(dice()) / static_cast<float>(dice.max()));
}

int RivalProgress(const SprintData& rival, int target) {
  const int planned = RoundToInt(rival.GameOverTime);
  // This also keeps the division below from dividing by zero.
  if (!IsLimitTimeSprintChallengeStarted() || planned <= 0) return 0;
  const int64_t elapsed = SecondsRaced();
  if (elapsed >= planned) return target;
  // Halfway through a planned 3600 seconds, a pace of 1.04 and a target of 50 give 0.5 * 1.04 * 50
  // = 26. The clamp holds a fast rival at the target when the pace would carry it past.
  return RoundToInt(Clamp01(static_cast<float>(elapsed) / planned * PaceOf(rival.index, elapsed)) * target);
}

}  // namespace

std::vector<NumberRange> GetLimitTimeSprintRobotTimeRanges() {
  std::vector<NumberRange> ranges;
  for (const std::vector<int>& entry :
       EventRecords::ParseRuleEntries(GameRule(CycleActivityType::LimitTimeSprint).F6, 2)) {
    // An entry with no positive number is left out; otherwise a bound below 1 is raised, so 0 and
    // 90 become 1 and 90.
    if (entry[0] > 0 || entry[1] > 0)
      ranges.push_back(NumberRange::Between(std::max(entry[0], 1), std::max(entry[1], 1)));
  }
  // Too few ranges discard the whole configured list, because the draw takes one range away for
  // each rival.
  if (Count(ranges) < LimitTimeSprintRobotCount) return {{60, 90}, {75, 105}, {90, 120}, {105, 135}};
  return ranges;
}

std::vector<FakeData> BuildLimitTimeSprintUniqueRobotFakeDataList(const FakeData& player, int count) {
  std::vector<FakeData> rivals;
  // An empty text counts as taken, so rivals without a name or picture are passed over.
  const auto isTaken = [&](std::string FakeData::*field, const std::string& text) {
    return text.empty() || player.*field == text || std::ranges::count(rivals, text, field) > 0;
  };
  for (const FakeData& rival : RankingListData::GetRandomFakeDatas(kRivalPoolSize)) {
    if (Count(rivals) >= count) break;
    if (!isTaken(&FakeData::name, rival.name) && !isTaken(&FakeData::iconUrl, rival.iconUrl)) rivals.push_back(rival);
  }
  while (Count(rivals) < count) {
    FakeData placeholder;
    // With two rivals found, the first placeholder is "Robot3"; underscores are added while that
    // name is taken.
    placeholder.name = "Robot" + ToText(Count(rivals) + 1);
    while (isTaken(&FakeData::name, placeholder.name)) placeholder.name += '_';
    // Placeholders share the player's picture, so only their names are kept distinct.
    placeholder.iconUrl = player.iconUrl;
    rivals.push_back(placeholder);
  }
  return rivals;
}

std::vector<SprintData> GenerateLimitTimeSprintDataList() {
  FakeData player = UserStageData_Utility::GetLevelDatas();
  player.intensity = kPlayerIntensity;
  std::vector<SprintData> racers = {{.fake = player}};

  std::vector<NumberRange> ranges = GetLimitTimeSprintRobotTimeRanges();
  // Each rival takes the last range off the shuffled list, so none is used twice. A draw of 90
  // minutes is stored as 5400 seconds.
  Random::Shuffle(ranges);
  for (const FakeData& rival : BuildLimitTimeSprintUniqueRobotFakeDataList(player, LimitTimeSprintRobotCount)) {
    const int minutes = Random::Range(ranges.back().min, ranges.back().max + 1);
    ranges.pop_back();
    racers.push_back({.fake = rival, .GameOverTime = static_cast<float>(minutes * kSecondsPerMinute)});
  }

  // Lanes are numbered after the shuffle, which puts the player in a random one.
  Random::Shuffle(racers);
  for (int lane = 0; lane < Count(racers); ++lane) racers[lane].index = lane;
  return racers;
}

std::vector<SprintData> GetLimitTimeSprintDataList() {
  std::vector<SprintData> racers =
      ParseSubDocuments<SprintData>(GetUserKVData(KvKeys::LimitTimeSprint::SprintData)->list);
  std::ranges::stable_sort(racers, {}, &SprintData::index);
  return racers;
}

void SaveLimitTimeSprintDataList(std::vector<SprintData> racers, int turn) {
  UserKVData record = {.key = KvKeys::LimitTimeSprint::SprintData};
  // The record is built anew, so the stored turn has to be carried over when the caller gives
  // none, as the finish refreshes do.
  record.l = turn < 1 ? GetUserKVData(record.key)->l : turn;
  std::ranges::stable_sort(racers, {}, &SprintData::index);
  for (const SprintData& racer : racers) record.list.push_back(json::Stringify(racer));
  SetUserKVData(std::move(record));
}

void RefreshLimitTimeSprintRobotFinishStateIfNeeded() {
  if (!IsLimitTimeSprintChallengeStarted()) return;
  std::vector<SprintData> racers = GetLimitTimeSprintDataList();
  for (SprintData& racer : racers) {
    // The player must be skipped: with a GameOverTime of 0, the player would finish at once.
    if (IsLimitTimeSprintPlayerData(racer) || racer.HasFinished() || racer.GameOverTime > SecondsRaced()) continue;
    // The planned time is recorded, not the time of asking, so the result does not depend on when
    // somebody looks.
    racer.time = racer.GameOverTime;
    SaveLimitTimeSprintDataList(racers);
  }
}

void RefreshLimitTimeSprintPlayerFinishStateIfNeeded() {
  if (!IsLimitTimeSprintChallengeStarted()) return;
  const Ptr<const TaskData> task = GetLimitTimeSprintTaskData();
  // The first entry of Target is the count to reach. Without a task or a target the clock runs on.
  if (!task || task->Target.empty() || TaskCountOf(task) < task->Target.front()) return;

  std::vector<SprintData> racers = GetLimitTimeSprintDataList();
  const auto player = std::ranges::find_if(racers, IsLimitTimeSprintPlayerData);
  if (player == racers.end() || player->HasFinished()) return;
  // This is the time of the first call that finds the task done; later calls leave it alone.
  player->time = SecondsRaced();
  SaveLimitTimeSprintDataList(racers);
}

void UpdateLimitTimeSprintRankData(std::vector<SprintData>& racers) {
  std::vector<SprintData*> standings;
  for (SprintData& racer : racers) standings.push_back(&racer);
  // False sorts before true, so finished racers lead. The others all have a time of -1, and the
  // stable sort keeps their order. Times of 5400, -1 and 4800 give ranks 2, 3 and 1. Sorting
  // pointers leaves the list itself in lane order.
  std::ranges::stable_sort(standings, {},
                           [](const SprintData* racer) { return std::pair(!racer->HasFinished(), racer->time); });
  for (int place = 0; place < Count(standings); ++place) standings[place]->rank = place + 1;
}

std::vector<SprintData> GetLimitTimeSprintDisplayDataList() {
  RefreshLimitTimeSprintRobotFinishStateIfNeeded();
  std::vector<SprintData> racers = GetLimitTimeSprintDataList();
  UpdateLimitTimeSprintRankData(racers);
  return racers;
}

// Each call refreshes and ranks the whole list before the search, so it may also save. An unknown
// lane gives nothing.
std::optional<SprintData> GetLimitTimeSprintDisplayData(int displayIndex) {
  for (const SprintData& racer : GetLimitTimeSprintDisplayDataList()) {
    if (racer.index == displayIndex) return racer;
  }
  return std::nullopt;
}

std::optional<SprintData> GetLimitTimeSprintPlayerData() {
  for (const SprintData& racer : GetLimitTimeSprintDisplayDataList()) {
    if (IsLimitTimeSprintPlayerData(racer)) return racer;
  }
  return std::nullopt;
}

bool IsLimitTimeSprintPlayerData(const SprintData& racer) { return racer.fake.intensity == kPlayerIntensity; }

bool IsLimitTimeSprintPlayerFinished() {
  const std::optional<SprintData> player = GetLimitTimeSprintPlayerData();
  return player && player->HasFinished();
}

int GetLimitTimeSprintCurrentRank() {
  const std::optional<SprintData> player = GetLimitTimeSprintPlayerData();
  return player && player->HasFinished() ? std::min(player->rank, kSprintRacerCount) : kSprintRacerCount;
}

int GetLimitTimeSprintEntryProgressDisplay(int displayIndex, int target) {
  const std::optional<SprintData> racer = GetLimitTimeSprintDisplayData(displayIndex);
  if (!racer || target <= 0) return 0;
  // A rival's progress is an estimate from the clock, while the player's is the real task count,
  // held between 0 and the target.
  if (!IsLimitTimeSprintPlayerData(*racer)) return RivalProgress(*racer, target);
  const Ptr<const TaskData> task = GetLimitTimeSprintTaskData();
  return task ? std::clamp(TaskCountOf(task), 0, target) : 0;
}

}  // namespace UserCycleActivityData_Utility
