// The five racers of a sprint: the player, and four rivals whose finish times are drawn at the start.
#pragma once

#include <optional>
#include <vector>

#include "playerdata/events/cycle/CombatRange.h"
#include "playerdata/stages/FakeData.h"

struct SprintData {
  /// The lane.
  int index = 0;
  /// Seconds from the start to the finish; -1 until then.
  float time = -1;
  FakeData fake;
  /// When a rival is going to finish.
  float GameOverTime = 0;
  /// Known only in the display list.
  int rank = -1;
  bool isGetRankBox = false;

  bool HasFinished() const { return time >= 0; }

  JSON_FIELDS(index, time, fake, GameOverTime, rank, isGetRankBox)
};

namespace UserCycleActivityData_Utility {

inline constexpr int LimitTimeSprintRobotCount = 4;
inline constexpr int kSprintRacerCount = LimitTimeSprintRobotCount + 1;

/// In minutes; at least one range for each rival.
std::vector<NumberRange> GetLimitTimeSprintRobotTimeRanges();
/// Rivals from the ranking who differ from the player and each other in name and picture; placeholders fill up.
std::vector<FakeData> BuildLimitTimeSprintUniqueRobotFakeDataList(const FakeData& player, int count);
std::vector<SprintData> GenerateLimitTimeSprintDataList();

/// By lane, without ranks. A turn below 1 keeps the stored one.
std::vector<SprintData> GetLimitTimeSprintDataList();
void SaveLimitTimeSprintDataList(std::vector<SprintData> racers, int turn = 0);

void RefreshLimitTimeSprintRobotFinishStateIfNeeded();
/// Stops the player's clock if the task is done.
void RefreshLimitTimeSprintPlayerFinishStateIfNeeded();
/// The finished racers by time, then the others by lane.
void UpdateLimitTimeSprintRankData(std::vector<SprintData>& racers);

/// By lane, up to date and ranked.
std::vector<SprintData> GetLimitTimeSprintDisplayDataList();
std::optional<SprintData> GetLimitTimeSprintDisplayData(int displayIndex);
std::optional<SprintData> GetLimitTimeSprintPlayerData();
bool IsLimitTimeSprintPlayerData(const SprintData& racer);
bool IsLimitTimeSprintPlayerFinished();
/// The last rank until the player has finished.
int GetLimitTimeSprintCurrentRank();
/// How far the racer in that lane has come, out of `target`. A rival's pace wobbles a little every half minute.
int GetLimitTimeSprintEntryProgressDisplay(int displayIndex, int target);

}  // namespace UserCycleActivityData_Utility
