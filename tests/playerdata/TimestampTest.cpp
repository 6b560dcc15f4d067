/*
 * Checks the calendar rules for days, weeks and months and the texts of countdowns. Times are
 * written as local date texts and turned into seconds by TimeOf. Tests that depend on the current
 * time set it first through MyTime, since the functions they call read that shared clock.
 */
#include <gtest/gtest.h>

#include "kernel/MyTime.h"
#include "playerdata/time/Timestamp_Utility.h"

namespace {

// value() throws on an empty result, so a mistyped date fails the test and does not pass as some
// other time.
int64_t TimeOf(std::string_view text) { return Timestamp_Utility::TryParseDateTime(text).value(); }

TEST(Timestamp, PeriodsTurnAtMidnightAndOnlyForwards) {
  using namespace Timestamp_Utility;
  // Weeks begin on Monday: 10 to 11 January 2027 is Sunday to Monday. New Year's Eve to New Year's
  // Day turns the month inside one week, and the same month a year later still counts as a turn.
  // When the clock runs backwards, nothing turns.
  const struct {
    const char *last, *now;
    bool day, week, month;
  } cases[] = {
      {"2027-01-04 00:00:00", "2027-01-04 23:59:59", false, false, false},
      {"2027-01-04 23:59:59", "2027-01-05 00:00:00", true, false, false},
      {"2027-01-04", "2027-01-10", true, false, false},
      {"2027-01-10 23:59:59", "2027-01-11", true, true, false},
      {"2026-12-31", "2027-01-01", true, false, true},
      {"2026-03-02", "2027-03-02", true, true, true},
      {"2027-01-11", "2027-01-04", false, false, false},
      {"2027-01-04", "2026-12-20", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.last) + " to " + c.now);
    EXPECT_EQ(IsJumpDay(TimeOf(c.now), TimeOf(c.last)), c.day);
    EXPECT_EQ(IsCrossWeek(TimeOf(c.now), TimeOf(c.last)), c.week);
    EXPECT_EQ(IsCrossMonth(TimeOf(c.now), TimeOf(c.last)), c.month);
  }
}

TEST(Timestamp, CountsCalendarDays) {
  using namespace Timestamp_Utility;
  const int64_t mondayNight = TimeOf("2026-12-28 23:00:00");
  MyTime::SetSystemTime(mondayNight);
  EXPECT_EQ(GetCorssWeek(), TimeOf("2027-01-04"));
  EXPECT_EQ(GetCorssMonth(), TimeOf("2027-01-01"));
  // Only 50 hours lie between the two times, yet three midnights do, and it is the midnights that
  // count.
  EXPECT_EQ(GetDaysBetweenTimestamps(mondayNight, TimeOf("2026-12-31 01:00:00")), 3);
  EXPECT_EQ(CheckLoginDay(mondayNight, TimeOf("2026-12-31")), 3);
  // A gap of two days answers 0 where three days answer 3, and so does a date in the past.
  EXPECT_EQ(CheckLoginDay(mondayNight, TimeOf("2026-12-30")), 0);
  EXPECT_EQ(CheckLoginDay(mondayNight, TimeOf("2026-12-27")), 0);
  EXPECT_FALSE(TryParseDateTime("2026-12-28 soon"));
}

TEST(Timestamp, WritesCountDowns) {
  using namespace Timestamp_Utility;
  MyTime::SetSystemTime(1000);
  EXPECT_EQ(GetRemainingTimeString(1000, "over"), "over");
  EXPECT_EQ(GetRemainingTimeString(1000 + 3599), "59:59");
  EXPECT_EQ(GetRemainingTimeString(1000 + 100 * 3600), "100:00:00");
  // The limit is one hour: exactly 3600 seconds left takes the first colour, and 3599 the second.
  EXPECT_EQ(GetColorRemainingTimeString(1000 + 3600, "", 1, "#a", "#b"), "[color=#a]01:00:00[/color]");
  EXPECT_EQ(GetColorRemainingTimeString(1000 + 3599, "", 1, "#a", "#b"), "[color=#b]59:59[/color]");
  // 90000 seconds are 25 hours, and this format drops the full day. 3725 seconds are 1:02:05, of
  // which format 2 leaves out the hour.
  EXPECT_EQ(TimeToGs(90000, 0), "01:00:00");
  EXPECT_EQ(TimeToGs(3725, 2), "02:05");
  EXPECT_EQ(TimeToGs(-1, 2, "late"), "late");
  EXPECT_EQ(TimeTransitionSecond(-5, true), "00:00:00");
  EXPECT_EQ(TimeTransitionLeftTime(3 * 3600 + 5 * 60 + 7), "3:5:7");
}

}  // namespace
