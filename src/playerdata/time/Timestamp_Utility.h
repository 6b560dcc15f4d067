// The game's time base, its calendar tests and its count-down texts.
// A game timestamp counts seconds of the player's local wall clock as if it were UTC, so days turn at local midnight
// and weeks on Monday. "Now" is MyTime::SystemTime(). Never apply the time zone to such a value again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Date.h"

namespace Timestamp_Utility {

/// What the game clock is set to at a load: the server's time if it is known, else the device's.
int64_t GetNowTp();
int64_t GetNowLocalTp();
/// The UTC time that the server gave at start-up; 0 if it gave none.
int64_t GetServerTp();

/// "yyyy-MM-dd HH:mm:ss".
std::string UnixTimestampToDateTime(int64_t time);
std::string TimestampToDateTime(int64_t time);
/// The same text for a UTC instant, in the device's zone.
std::string TimeTransition(int64_t utcTime);
/// Reads that text, or a bare "yyyy-MM-dd".
std::optional<int64_t> TryParseDateTime(std::string_view text);
DateTime GetTimeForTimep(int64_t time);
int64_t DateToUnixSeconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

bool IsSameDay(int64_t a, int64_t b);
/// Whether `newer` lies on a later day, in a later week, or in a later month than `older`.
bool IsJumpDay(int64_t newer, int64_t older);
bool IsCrossWeek(int64_t newer, int64_t older);
bool IsCrossMonth(int64_t newer, int64_t older);
/// Calendar days between two dates, in either order.
int GetDaysBetweenTimestamps(int64_t newer, int64_t older);
/// The days since `created` if they are 1, 3 or 7; else 0.
int CheckLoginDay(int64_t created, int64_t current);

DateTime GetStartOfWeek(const DateTime& date);
/// The start of next week and of next month.
int64_t GetCorssWeek();
int64_t GetCorssMonth();
/// 00:00 of the day `days` days after `time`.
int64_t GetTargetAddDayTimestamp(int64_t time, int days);

/// "mm:ss", or "hh:mm:ss" from one hour up, until `end`; then `done`.
std::string GetRemainingTimeString(int64_t end, std::string_view done = {});
/// The same in `color1`, or in `color2` once less than `hr` hours are left. No colour for an `hr` of 0.
std::string GetColorRemainingTimeString(int64_t end, std::string_view done, int64_t hr, std::string_view color1,
                                        std::string_view color2);
/// As a clock shows it, without whole days: "mm:ss" for a `wei` of 2, else "hh:mm:ss". `fallback` if negative.
std::string TimeToGs(int64_t seconds, int wei, std::string_view fallback = {});
/// "mm:ss", or "hh:mm:ss" from one hour up.
std::string TimeTransitionSecond(int64_t seconds, bool alwaysShowHour = false);
/// Whole days with their word, or below a day "h:m:s".
std::string TimeTransitionLeftTime(int64_t seconds);

}  // namespace Timestamp_Utility
