#include "engine/core/Date.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/core/Math.h"

namespace {

constexpr int64_t kFirstInstant = -62135596800;  // 0001-01-01 00:00:00
constexpr int64_t kLastInstant = 253402300799;   // 9999-12-31 23:59:59
constexpr int kTmBaseYear = 1900;

std::tm ToFields(int64_t seconds, std::tm* (*convert)(const time_t*, std::tm*) = gmtime_r) {
  const time_t instant = std::clamp(seconds, kFirstInstant, kLastInstant);
  std::tm fields{};
  convert(&instant, &fields);
  return fields;
}

DateTime FromFields(const std::tm& t) {
  return {t.tm_year + kTmBaseYear, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace

DateTime DateTime::FromSeconds(int64_t seconds) { return FromFields(ToFields(seconds)); }

int64_t DateTime::ToSeconds() const {
  std::tm fields{};
  fields.tm_year = SaturatingAdd(year, -kTmBaseYear);
  fields.tm_mon = SaturatingAdd(month, -1);
  fields.tm_mday = day;
  return timegm(&fields) + hour * kSecondsPerHour + minute * kSecondsPerMinute + second;
}

bool DateTime::IsValid() const { return FromSeconds(ToSeconds()) == *this; }

namespace Date {

int64_t DayNumber(int64_t seconds) { return FloorDivide(seconds, kSecondsPerDay); }

int Weekday(int64_t seconds) {
  constexpr int kThursday = 3;  // The weekday of day 0.
  return static_cast<int>((DayNumber(seconds) % 7 + 7 + kThursday) % 7);
}

int DaysInMonth(int year, int month) { return DateTime::FromSeconds(DateTime{year, month + 1}.ToSeconds() - 1).day; }

int64_t StartOfDay(int64_t seconds) { return DayNumber(seconds) * kSecondsPerDay; }
int64_t StartOfWeek(int64_t seconds) { return StartOfDay(seconds) - Weekday(seconds) * kSecondsPerDay; }

int64_t StartOfMonth(int64_t seconds) {
  const DateTime date = DateTime::FromSeconds(seconds);
  return DateTime{date.year, date.month}.ToSeconds();
}

int64_t StartOfNextMonth(int64_t seconds) {
  const DateTime date = DateTime::FromSeconds(seconds);
  return DateTime{date.year, date.month + 1}.ToSeconds();
}

int ZoneOffset(int64_t utcSeconds) { return static_cast<int>(ToFields(utcSeconds, localtime_r).tm_gmtoff); }
int64_t UtcToLocal(int64_t utcSeconds) { return utcSeconds + ZoneOffset(utcSeconds); }

int64_t LocalToUtc(int64_t localSeconds) {
  const int64_t guess = localSeconds - ZoneOffset(localSeconds);  // May lie across a change of summer time.
  return localSeconds - ZoneOffset(guess);
}

std::string Format(int64_t seconds, const char* pattern) {
  const std::tm fields = ToFields(seconds);
  std::array<char, 128> text;
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

std::optional<int64_t> Parse(std::string_view text, const char* pattern) {
  const std::string terminated(text);
  std::tm fields = ToFields(0);
  const char* const rest = strptime(terminated.c_str(), pattern, &fields);
  const DateTime date = FromFields(fields);
  if (!rest || *rest || !date.IsValid()) return std::nullopt;
  return date.ToSeconds();
}

}  // namespace Date
