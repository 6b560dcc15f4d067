/*
 * Turns the time since the patrol's start into reward keys, for the stage selected in the normal
 * campaign. PatrolParameter must run first, as the intervals, factors and cap all come from the
 * tuning it fills. A claim measures the elapsed seconds, cuts them to the cap in minutes and
 * passes them to PatrolRw_deal, which a rapid patrol calls with a fixed time. Coins and experience
 * grow by the minute, while items come in whole units of time.
 */
#include "playerdata/stages/UserPratolData_Utility.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/StageData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Date.h"
#include "engine/core/Math.h"
#include "engine/core/Resettable.h"
#include "kernel/MyTime.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/time/DayRollover.h"

namespace UserPratolData_Utility {
namespace {

// The cap is in minutes and the intervals are in seconds, so compare them only after converting.
struct PatrolTuning {
  int64_t capMinutes = 0;
  int64_t firstClaimSeconds = 0;
  int64_t itemSecondsA = 0, itemSecondsB = 0;
  /// Each unit of time pays the stage's coins and experience times these factors.
  float unitMinutes = 0, coinFactor = 0, expFactor = 0;
};
Resettable<PatrolTuning> tuning;

// Converts to a whole number before multiplying, so an interval is always a multiple of 60
// seconds.
int64_t WholeMinutesInSeconds(float minutes) { return ToInt(minutes) * kSecondsPerMinute; }
// Despite its name, startMsTs holds seconds, as do the values of the getters below whose names end
// in Ms.
int64_t PatrolSeconds() { return MyTime::SystemTime() - UserDoc().pratolData.startMsTs; }

/// The patrol follows the normal campaign, whichever difficulty is chosen.
const std::string& PatrolledStage() { return UserDoc().levelProgress.nowLevelID; }

/// Null for a stage that the tables lack, where a patrol earns nothing.
Ptr<const StageData> PatrolledStageRow() { return StageDataHandler::Instance().Find(PatrolledStage()); }

HourlyIncome IncomeOf(int64_t minutes) {
  const Ptr<const StageData> stage = PatrolledStageRow();
  if (!stage) return {};
  const auto earned = [minutes](float factor, int perUnit) {
    // Multiplies first and converts once, so a part of a unit still pays: a factor of 0.5, 200
    // coins, 60 minutes and a unit of 10 minutes give 600.
    return ToInt(factor * static_cast<float>(perUnit) * static_cast<float>(minutes) / tuning->unitMinutes);
  };
  return {earned(tuning->coinFactor, stage->Coin), earned(tuning->expFactor, stage->Exp)};
}

int UnitsIn(int64_t minutes, int64_t unitSeconds) {
  // An interval of 0 switches the item set off. Otherwise only full units count: 125 minutes at
  // 3600 seconds a unit are 2, and the last 5 minutes pay no items.
  return unitSeconds == 0 ? 0 : Saturate(minutes * kSecondsPerMinute / unitSeconds);
}

/// Both sets name a rarity for every item; an item that has none is summed into one key whatever the rarity.
void AddItemSet(std::vector<std::string>& keys, const std::vector<std::string>& set, int times) {
  for (const std::string& key : set) {
    const std::vector<std::string> fields = Split(key, '_');
    // A set's key is type, rarity and count, and all three fields must be there. The count is
    // multiplied by the units: a count of 3 over 4 units adds 12.
    const int rarity = UserItemData_Utility::IsCountedType(fields[0]) ? 0 : ParseInt(fields.at(1));
    DealPatrolReward(keys, fields[0], SaturatingMultiply(times, ParseInt(fields.at(2))), rarity);
  }
}

}  // namespace

void PatrolParameter() {
  const GameRuleData& income = GameRule("AFKRewards");
  const GameRuleData& items = GameRule("AFKRewardsItem");
  // The first claim and the unit of income share F1, so a claim opens after one unit of time.
  tuning = PatrolTuning{.firstClaimSeconds = WholeMinutesInSeconds(income.F1),
                        .itemSecondsA = WholeMinutesInSeconds(items.F1),
                        .itemSecondsB = WholeMinutesInSeconds(items.F3),
                        .unitMinutes = income.F1,
                        .coinFactor = income.F3,
                        .expFactor = income.F4};
  // Must follow the assignment above, which has just put the cap back to 0.
  PatoleRefreshMaxDurationMintue();
}

void PatoleRefreshMaxDurationMintue() {
  // Without the card the cap is read from a text field. If that is no number the cap is 0, and a
  // claim pays nothing.
  tuning->capMinutes = UserVipData_Utility::IsSVipActive() ? ToInt(GameRule("AFKRewardsTimeSVIP").F1)
                                                           : TryParseInt(GameRule("AFKRewards").F8).value_or(0);
}

int64_t PatrolMaxDurationMintue() { return tuning->capMinutes; }
int64_t PatrolCanGetIntervalMs() { return tuning->firstClaimSeconds; }
int64_t PatrolCalIntervalMs_Extra_A() { return tuning->itemSecondsA; }
int64_t PatrolCalIntervalMs_Extra_B() { return tuning->itemSecondsB; }

// Replaces the whole record, so the counts of rapid patrols go back to their defaults along with
// the new start.
void PratolTimeInit() { EditUserDoc().pratolData = {.startMsTs = MyTime::SystemTime()}; }

void RollOverRapidPatrols() {
  // The day is tracked under its own name, and on any call without a new day the counts stay. The
  // patrol clock is not touched.
  if (!UserData_Utility::RollOver("RapidPatrolsRolledOver").day) return;
  UserPratolData& patrol = EditUserDoc().pratolData;
  patrol.todayRapidPatrolTimes_Energy = 0;
  patrol.todayRapidPatrolTimes_Video = 0;
}
// F2 is in minutes and is read from the rules directly, not from the tuning.
bool ShowPatrolRedPoint() { return static_cast<float>(PatrolSeconds()) >= GameRule("AFKRewards").F2 * 60; }
// Compares whole minutes: with a cap of 480, the patrol is full at 28800 seconds and not at 28799.
bool ShowPatrolMaxRw() { return PatrolSeconds() / kSecondsPerMinute >= tuning->capMinutes; }

std::vector<std::string> PatrolCanGetRw() {
  const int64_t seconds = PatrolSeconds();
  if (seconds < tuning->firstClaimSeconds) return {};
  // Time past the cap is lost: 600 minutes under a cap of 480 pay for 480. Asking does not restart
  // the clock; PratolTimeInit does.
  return PatrolRw_deal(std::min(seconds / kSecondsPerMinute, tuning->capMinutes));
}

// Pays for a fixed time, whatever the clock and the cap say.
std::vector<std::string> PatrolRapidCanGetRw() { return PatrolRw_deal(ParseInt(GameRule("AFKRewards").F5)); }

std::vector<std::string> PatrolRw_deal(int64_t minutes) {
  std::vector<std::string> keys;
  if (!PatrolledStageRow()) return keys;
  const auto [coin, exp] = IncomeOf(minutes);
  if (coin > 0) DealPatrolReward(keys, UserItemType::Coin, coin);
  if (exp > 0) DealPatrolReward(keys, UserItemType::Exp, exp);

  const GameRuleDataHandler& rules = GameRuleDataHandler::Instance();
  // Both sets are dealt into the same keys, so an item found in both ends up as one key with the
  // sum.
  if (const int times = UnitsIn(minutes, tuning->itemSecondsA); times > 0)
    AddItemSet(keys, rules.GetAFKRewardsItemRTC_A(PatrolledStage()), times);
  if (const int times = UnitsIn(minutes, tuning->itemSecondsB); times > 0)
    AddItemSet(keys, rules.GetAFKRewardsItemRTC_B(PatrolledStage()), times);
  return keys;
}

void DealPatrolReward(std::vector<std::string>& keys, std::string_view type, int amount, int rare) {
  const std::string stem = rare == 0 ? fmt::format("{}_", type) : fmt::format("{}_{}_", type, rare);
  for (std::string& key : keys) {
    // A stem without rarity, such as "7_", also begins "7_2_5". What follows it there is "2_5" and
    // not an amount, so a key whose rest does not parse is passed over.
    const std::optional<int> held = key.starts_with(stem) ? TryParseInt(key.substr(stem.size())) : std::nullopt;
    if (!held) continue;
    // Type 7 of rarity 3 with 5 more turns "7_3_10" into "7_3_15". The sum stops at the limit of
    // int and does not wrap.
    key = stem + ToText(SaturatingAdd(*held, amount));
    return;
  }
  keys.push_back(stem + ToText(amount));
}

// Income for 60 minutes, without items and without regard to the cap.
HourlyIncome GetShowHourDisPlay() { return IncomeOf(kSecondsPerHour / kSecondsPerMinute); }

}  // namespace UserPratolData_Utility
