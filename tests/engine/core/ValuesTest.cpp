/*
 * Checks the basic value helpers: numbers as text and back, rounding, vectors, text splitting,
 * random ranges, dates and JSON. Most cases sit on an edge, such as ties, overflow, empty input or
 * broken text. The JSON tests use Satchel, a record with each kind of field they need, and
 * ErrorOf, which returns the parser's message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Date.h"
#include "engine/core/Json.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"

namespace {

TEST(Numbers, AreWrittenShortAndPlain) {
  EXPECT_EQ(ToText(10011.0f), "10011");
  EXPECT_EQ(ToText(0.1f), "0.1");
  EXPECT_EQ(ToText(1e7f), "10000000");
  // 0.125 is exact in binary and so a true tie, which goes away from zero. The next line shows
  // that a value rounded to zero loses its minus sign.
  EXPECT_EQ(ToFixed(0.125, 2), "0.13");
  EXPECT_EQ(ToFixed(-0.001, 1), "0.0");
  // Unlike ToFixed, this drops trailing zeros. ZeroPad below counts digits without the sign.
  EXPECT_EQ(ToDecimals(100.004, 2), "100");
  EXPECT_EQ(ZeroPad(-7, 2), "-07");
}

TEST(Numbers, ParseOnlyWhole) {
  EXPECT_EQ(TryParseInt(" +12 "), 12);
  EXPECT_EQ(TryParseFloat("-.5"), -0.5f);
  // 2147483648 is one more than an int can hold and is refused, not wrapped.
  for (const char* bad : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
  EXPECT_FALSE(TryParseFloat("nan"));
  EXPECT_THROW(ParseInt("x"), Fault);
}

TEST(Numbers, RoundAndSaturate) {
  // Ties go to the even neighbour here, and away from zero in the next line.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundAwayToInt(-2.5), -3);
  EXPECT_EQ(ToInt(INFINITY), INT32_MAX);
  EXPECT_EQ(ToInt64(-1e300), INT64_MIN);
  EXPECT_EQ(ToInt(NAN), 0);
  // Plain C++ division would give 0, as it cuts towards zero.
  EXPECT_EQ(FloorDivide(-1, 7), -1);
  EXPECT_THROW(CheckedModulo(1, 0), Fault);
}

TEST(Vectors, LandOnTheirGoalAndTurnClockwise) {
  // The goal is about 0.32 away, less than the step of 1, so it is reached exactly and not
  // overshot.
  EXPECT_EQ(MoveTowards(Vec3(0), Vec3(0.1f, 0, 0.3f), 1), Vec3(0.1f, 0, 0.3f));
  EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), Vec3(0));
  EXPECT_NEAR(RotateYaw({0, 0, 1}, 90).x, 1, 1e-6);
}

TEST(Texts, SplitAndWalk) {
  EXPECT_THAT(Split("|a|", '|'), testing::ElementsAre("", "a", ""));
  EXPECT_THAT(SplitAnyNonEmpty("a|_b", "|_"), testing::ElementsAre("a", "b"));
  // Inserted text is not searched again, or this would never end.
  EXPECT_EQ(ReplaceAll("aXaX", "X", "XX"), "aXXaXX");
  // An accent belongs to the letter before it, and the three Thai code points make one unit.
  EXPECT_THAT(Graphemes("e\u0301ที่"), testing::ElementsAre("e\u0301", "ที่"));
}

TEST(Dice, NeverReachTheUpperEnd) {
  Random::Replace([] { return std::nextafter(1.0, 0.0); });
  // The source gives the largest double below 1. Rounded up to a float it would be 1, and the
  // result would be count, one past the last index.
  for (int count = 1; count < 5000; ++count) ASSERT_EQ(FloorToInt(Random::Value() * count), count - 1);
  EXPECT_LT(Random::Range(1.0f, 3.0f), 3.0f);
  EXPECT_EQ(Random::Range(2, 5), 4);
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(2, 2), 2);
  Random::Seed(1);
}

TEST(Dates, ConvertBothWays) {
  const int64_t saturday = Date::Parse("Sat, 26 Dec 2026 12:00:00 GMT", Date::kRfc1123).value();
  EXPECT_EQ(DateTime::FromSeconds(saturday), (DateTime{2026, 12, 26, 12}));
  // Weeks start on Monday, which is the 21st for Saturday the 26th.
  EXPECT_EQ(Date::Format(Date::StartOfWeek(saturday), Date::kIso8601), "2026-12-21T00:00:00");
  EXPECT_EQ(Date::StartOfNextMonth(saturday), (DateTime{2027}.ToSeconds()));
  EXPECT_EQ(Date::DaysInMonth(2028, 2), 29);
  // A day that the month lacks is refused, not carried over into March.
  EXPECT_FALSE(Date::Parse("2026-02-30T00:00:00", Date::kIso8601));
}

struct Satchel {
  std::string name = "plain";
  int64_t serial = 0;
  std::vector<float> weights;
  std::optional<std::vector<int>> keys;
  OrderedMap<int, std::shared_ptr<Satchel>> pockets;
  Vec3 place;
  // The order given here is the order in which the fields are written, and the round trip below
  // depends on it.
  JSON_FIELDS(name, serial, weights, keys, pockets, place)
};

std::string ErrorOf(std::string_view text) {
  std::string error;
  json::TryParse<Satchel>(text, &error);
  return error;
}

TEST(Json, RecordsRoundTrip) {
  // The serial is 2^53 + 1, which a double cannot hold, so whole numbers must not pass through
  // one. The pockets keep 9 before 1, and the empty keys must not vanish.
  const std::string text = R"({"name":"a\"\n\u0001é","serial":9007199254740993,"weights":[0.1,2],"keys":[],)"
                           R"("pockets":{"9":null,"1":null},"place":{"x":1,"y":0,"z":-2.5}})";
  EXPECT_EQ(json::Stringify(json::Parse<Satchel>(text)), text);
  EXPECT_EQ(json::Value::Parse(text).Dump(), text);

  // Unknown fields are passed over, and a null leaves the field at its default.
  const auto sparse = json::Parse<Satchel>(R"({"other":1,"name":null})");
  EXPECT_EQ(sparse.name, "plain");
  EXPECT_FALSE(sparse.keys);
}

TEST(Json, WhatIsWrittenCanAlwaysBeRead) {
  // The name ends in two bytes of a three-byte UTF-8 character, which come back as one replacement
  // character. JSON has no NaN or infinity, so these become 0 and the largest float.
  const Satchel odd{.name = "cut \xe4\xbd", .weights = {NAN, INFINITY}};
  const auto back = json::Parse<Satchel>(json::Stringify(odd));
  EXPECT_EQ(back.name, "cut \uFFFD");
  EXPECT_THAT(back.weights, testing::ElementsAre(0, std::numeric_limits<float>::max()));
}

TEST(Json, NumbersAreReadExactly) {
  // A zero stays valid with any exponent. The integer one past INT64_MAX is read as a double.
  const std::pair<const char*, json::Value> cases[] = {
      {"0e-23", 0.0},
      {"-0", 0},
      {"0.000e-300", 0.0},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"4.9e-324", std::numeric_limits<double>::denorm_min()},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", 9223372036854775808.0},
      {"0.1", 0.1},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(json::Value::Parse(text), value) << text;
  // The last text is 1e-327, too small for a double: a number that is not zero must not quietly
  // become zero.
  for (const char* outside : {"1.8e308", "-1.7976931348623159e308", "0.0000001e-320"}) {
    EXPECT_THAT([&] { json::Value::Parse(outside); },
                testing::ThrowsMessage<json::Error>(testing::HasSubstr("Number out of range")))
        << outside;
  }
}

TEST(Json, ErrorsSayWhere) {
  EXPECT_EQ(ErrorOf(R"({"pockets":{"3":{"weights":[1,"2"]}}})"), "pockets.3.weights[1]: expected a number, found text");
  // The brace is the 11th character of the second line, where a value should stand.
  EXPECT_THAT(ErrorOf("{\n  \"name\": }"), testing::StartsWith("line 2, column 11"));
  // Nesting has a limit, so that hostile depth ends in an error and not in an exhausted stack.
  EXPECT_THAT(ErrorOf(std::string(100000, '[')), testing::HasSubstr("too deeply"));
  EXPECT_NE(ErrorOf(""), "");
  // With Reject the misspelt field is an error; by default it would be passed over.
  EXPECT_THROW(json::Parse<Satchel>(R"({"nmae":""})", json::Unknown::Reject), json::Error);
}

}  // namespace
