// A day of the endless mode: the free refreshes and the battles that are left.
#pragma once

struct UserEndlessData;

namespace UserEndlessData_Utility {

/// The live record, which is created if the save has none.
UserEndlessData& GetEndlessData();

/// At every load: sets the mode up, and starts a day if anything is not on offer.
void InitData();
/// A new day: new offers without locks, and full counters.
void DailyData();

// For both setters, 0 uses one up and any other number is the new count.
bool GetEndlessRefresh();
int GetEndlessRefreshNumber();
void SetEndlessRefresh(int number);
bool GetEndlessChallengeRefresh();
void SetEndlessChallengeRefresh(int number);
void SetAddEndlessChallengeRefresh(int number);
/// The extra battles a day: one for each finished campaign.
int MainLevelPassChallengeAdd();
/// The extra battles for each stage won in a finished campaign.
inline int MainLevelPassChallengeValue() { return 1; }

/// The best wave of all seasons.
int GetEndlessMaxWave();

/// True until the endless screen has been opened today.
bool GetEndlessAdvance();
void SetEndlessAdvance();
void ClearEndlessAdvance();

}  // namespace UserEndlessData_Utility
