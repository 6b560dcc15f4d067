// When to ask the player for a store rating: once a day, after some play, until they have answered often enough.
#pragma once

namespace UserData_Utility {

/// Schedules today's prompt. `addTime` is set when the day changed while the game was open.
void SetRatingTime(bool addTime);
bool IsCanShowRating();
/// Records an answer, which counts `count` towards never asking again.
void SetRateCount(int count);

}  // namespace UserData_Utility
