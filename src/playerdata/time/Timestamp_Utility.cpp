/*
 * Turns the server's or the device's UTC clock into the game's local seconds, then answers
 * calendar questions and writes count-down texts on such values. GetNowTp picks the source, while
 * the count-downs and the next-week and next-month marks read MyTime::SystemTime(), so they follow
 * the game clock. The calendar tests reduce both timestamps to a day number or the start of a
 * period before comparing, so the hour plays no part.
 */
#include "playerdata/time/Timestamp_Utility.h"

#include <cstdlib>

#include "config/tables/text/LocalizationData.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "services/platform/PlatformModule.h"
#include "services/requests/NetModule.h"

namespace Timestamp_Utility {
namespace {

constexpr const char* kDateAndTime = "%Y-%m-%d %H:%M:%S";

/// The developer panel sets this to let the device's clock rule.
bool IsDeviceClockForced() { return KeyValueStore::Instance().GetText("timeChanger") == "b"; }

int64_t MinutesPart(int64_t seconds) { return seconds % kSecondsPerHour / kSecondsPerMinute; }

}  // namespace

int64_t GetNowTp() {
  const int64_t deviceTime = GetNowLocalTp();
  if (IsDeviceClockForced()) {
    Debuger::Log("Gm 本地时间");
    return deviceTime;
  }
  const int64_t serverTime = GetServerTp();
  if (serverTime == 0) {
    Debuger::Log("GetNowTp 服务器时间未获取到，使用本地时间：" + TimestampToDateTime(deviceTime));
    return deviceTime;
  }
  // The server gives UTC, so the zone offset is added here, once; the device's time already got it
  // in GetNowLocalTp.
  const int64_t now = Date::UtcToLocal(serverTime);
  Debuger::Log(fmt::format("GetNowTp 服务器UTC时间:{}", serverTime));
  Debuger::Log(fmt::format("GetNowTp 服务器UTC时间+本地时区偏移最终时间:{} {}", now, deviceTime));
  // Analytics gets the unshifted UTC time in milliseconds; passing `now` would move it by the zone
  // offset. The early returns above skip this calibration.
  PlatformModule::CalibrateThinkingDataTime(serverTime * 1000);
  return now;
}

int64_t GetServerTp() { return NetModule::Instance() ? NetModule::Instance()->serverTp : 0; }

int64_t GetNowLocalTp() { return Date::UtcToLocal(ToInt64(Time::WallClock())); }

std::string UnixTimestampToDateTime(int64_t time) { return Date::Format(time, kDateAndTime); }

std::string TimestampToDateTime(int64_t time) { return UnixTimestampToDateTime(time); }

std::string TimeTransition(int64_t utcTime) { return UnixTimestampToDateTime(Date::UtcToLocal(utcTime)); }

// The full form is tried first, then the bare date; text that fits neither gives an empty
// optional.
std::optional<int64_t> TryParseDateTime(std::string_view text) {
  const std::optional<int64_t> time = Date::Parse(text, kDateAndTime);
  return time ? time : Date::Parse(text, "%Y-%m-%d");
}

DateTime GetTimeForTimep(int64_t time) { return DateTime::FromSeconds(time); }

int64_t DateToUnixSeconds(int year, int month, int day, int hour, int minute, int second) {
  return DateTime{year, month, day, hour, minute, second}.ToSeconds();
}

bool IsSameDay(int64_t a, int64_t b) { return Date::DayNumber(a) == Date::DayNumber(b); }

// Strictly later: the same day, or a clock that was set back, gives false.
bool IsJumpDay(int64_t newer, int64_t older) { return Date::DayNumber(newer) > Date::DayNumber(older); }

bool IsCrossWeek(int64_t newer, int64_t older) { return Date::StartOfWeek(newer) > Date::StartOfWeek(older); }

bool IsCrossMonth(int64_t newer, int64_t older) { return Date::StartOfMonth(newer) > Date::StartOfMonth(older); }

int GetDaysBetweenTimestamps(int64_t newer, int64_t older) {
  return Saturate(std::abs(Date::DayNumber(newer) - Date::DayNumber(older)));
}

int CheckLoginDay(int64_t created, int64_t current) {
  // A gap of 2 days gives 0, and so does a `current` that lies before `created`, because the
  // difference is then negative.
  const int days = Saturate(Date::DayNumber(current) - Date::DayNumber(created));
  return days == 1 || days == 3 || days == 7 ? days : 0;
}

DateTime GetStartOfWeek(const DateTime& date) { return DateTime::FromSeconds(Date::StartOfWeek(date.ToSeconds())); }

// Adding a fixed week is exact because these timestamps have no daylight-saving jumps. Months
// differ in length, so GetCorssMonth asks Date instead.
int64_t GetCorssWeek() { return Date::StartOfWeek(MyTime::SystemTime()) + kSecondsPerWeek; }

int64_t GetCorssMonth() { return Date::StartOfNextMonth(MyTime::SystemTime()); }

int64_t GetTargetAddDayTimestamp(int64_t time, int days) { return Date::StartOfDay(time) + days * kSecondsPerDay; }

std::string GetRemainingTimeString(int64_t end, std::string_view done) {
  return GetColorRemainingTimeString(end, done, 0, {}, {});
}

std::string GetColorRemainingTimeString(int64_t end, std::string_view done, int64_t hr, std::string_view color1,
                                        std::string_view color2) {
  const int64_t now = MyTime::SystemTime();
  // The second `end` itself already counts as over, so the time left below is at least 1.
  if (now >= end) return std::string(done);
  const std::string text = TimeTransitionSecond(end - now);
  if (hr == 0) return text;
  // With an `hr` of 2, 7200 seconds left still take `color1`, and 7199 take `color2`.
  return fmt::format("[color={}]{}[/color]", end - now < hr * kSecondsPerHour ? color2 : color1, text);
}

std::string TimeToGs(int64_t seconds, int wei, std::string_view fallback) {
  if (seconds < 0) return std::string(fallback);
  // The remainder drops the larger units: 3725 seconds with a `wei` of 2 leave 125, shown as
  // "02:05"; 90061 seconds otherwise leave 3661, shown as "01:01:01".
  return wei == 2 ? TimeTransitionSecond(seconds % kSecondsPerHour)
                  : TimeTransitionSecond(seconds % kSecondsPerDay, true);
}

std::string TimeTransitionSecond(int64_t seconds, bool alwaysShowHour) {
  seconds = std::max<int64_t>(seconds, 0);
  const std::string belowHour = fmt::format("{:02}:{:02}", MinutesPart(seconds), seconds % kSecondsPerMinute);
  if (seconds < kSecondsPerHour && !alwaysShowHour) return belowHour;
  // Hours don't wrap at a day: 90000 seconds give "25:00:00".
  return fmt::format("{:02}:{}", seconds / kSecondsPerHour, belowHour);
}

std::string TimeTransitionLeftTime(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  if (seconds >= kSecondsPerDay) {
    const std::string days = ToText(seconds / kSecondsPerDay);
    return fmt::format("{} {}", days, Lz().GetTextByParam("Common_023", {days}));
  }
  // The parts aren't padded, unlike in TimeTransitionSecond: 3725 seconds give "1:2:5".
  return fmt::format("{}:{}:{}", seconds / kSecondsPerHour, MinutesPart(seconds), seconds % kSecondsPerMinute);
}

}  // namespace Timestamp_Utility
