// The only calendar code of the game. Instants are seconds since 1970; nothing applies a time zone unless it says so.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int64_t kSecondsPerMinute = 60;
inline constexpr int64_t kSecondsPerHour = 3600;
inline constexpr int64_t kSecondsPerDay = 86400;
inline constexpr int64_t kSecondsPerWeek = 7 * kSecondsPerDay;

struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  /// Instants outside the years 1 to 9999 give the nearest date inside them.
  static DateTime FromSeconds(int64_t seconds);
  /// Fields beyond their range carry over: month 13 is next January.
  int64_t ToSeconds() const;
  bool IsValid() const;

  auto operator<=>(const DateTime&) const = default;
};

namespace Date {

/// Whole days since 1970.
int64_t DayNumber(int64_t seconds);
/// 0 is Monday, 6 is Sunday.
int Weekday(int64_t seconds);
int DaysInMonth(int year, int month);

int64_t StartOfDay(int64_t seconds);
int64_t StartOfWeek(int64_t seconds);  ///< Weeks start on Monday.
int64_t StartOfMonth(int64_t seconds);
int64_t StartOfNextMonth(int64_t seconds);

/// How many seconds the device's zone is ahead of UTC at this instant.
int ZoneOffset(int64_t utcSeconds);
/// Between UTC and what a local wall clock shows.
int64_t UtcToLocal(int64_t utcSeconds);
int64_t LocalToUtc(int64_t localSeconds);

/// By a strftime pattern, such as "%Y-%m-%d %H:%M:%S".
std::string Format(int64_t seconds, const char* pattern);
std::optional<int64_t> Parse(std::string_view text, const char* pattern);

inline constexpr const char* kIso8601 = "%Y-%m-%dT%H:%M:%S";
inline constexpr const char* kRfc1123 = "%a, %d %b %Y %H:%M:%S GMT";

}  // namespace Date
