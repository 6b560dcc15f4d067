/*
 * Runs a weighted prize draw whose odds shift with a saved pity count, and works out the chances
 * to display for it. An event type leads to a rule, with prices and pity factors, and to a pool of
 * prize rows. `DrawOrder` gives the rows the order whose indexes key the saved win counts, so the
 * draw, `LeftOf` and the odds need that order and not the table's. `DrawOneItem` reads the saved
 * counters, picks, then writes them back, so a later draw depends on the earlier ones. The odds
 * use the same bonus formula but save nothing.
 */
#include "ui/screens/events/holiday/HolidayLottery.h"

#include <algorithm>
#include <cmath>

#include "config/tables/lottery/LotteryData.h"
#include "config/tables/rules/GameRuleData.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "kernel/WeightRandom.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"

namespace HolidayLottery {
namespace {

using namespace UserTimeActivityData_Utility;

// Null when the event has no rule key. Callers must cope with that: the price becomes 0, a draw
// runs without a pity bonus, and the odds are all 0.
Ptr<const GameRuleData> DrawRule(std::string_view activityType) {
  const std::string key = UserActivity_Utility::GetTimeActivityLotteryRuleKey(activityType);
  return key.empty() ? nullptr : GameRuleDataHandler::Instance().Get(key);
}

int WholeWeight(const LotteryData& prize) { return ToInt(prize.Weight); }

/// The pity count at which the prize is certain; nothing for an ordinary prize.
std::optional<int> PityLimit(const LotteryData& prize) {
  if (!IsGuaranteed(prize)) return std::nullopt;
  // A limit that does not parse counts as 0, and every draw number reaches 0, so such a prize
  // forces the draw while it is open.
  return TryParseInt(prize.Limit).value_or(0);
}

/// What the guaranteed prize gains on this draw, once the pity count has passed the rule's first share of its limit.
/// `total` is the weight of all open prizes.
template <class Number>
Number PityBonus(const GameRuleData& rule, int limit, int drawNumber, Number total) {
  // F3 and F4 are shares of the limit. With a limit of 100, F3 0.5, F4 1 and a total of 1000, draw
  // 49 adds 0, draw 50 adds 1000 / 50 = 20, and draw 90 adds 1000 / 10 = 100.
  if (static_cast<float>(drawNumber) < rule.F3 * static_cast<float>(limit)) return 0;
  const float gap = rule.F4 * static_cast<float>(limit) - static_cast<float>(drawNumber);
  // Also keeps the division below from a zero or negative gap. In the example above, draw 100
  // leaves a gap of 0 and adds the whole 1000.
  if (gap <= 0) return total;
  if constexpr (std::is_integral_v<Number>) {
    return ToInt(static_cast<float>(total) / gap);
  } else {
    return total / gap;
  }
}

int OpenWholeWeight(std::string_view activityType, const PrizeRows& prizes) {
  int total = 0;
  for (int index = 0; index < Count(prizes); ++index) {
    // Prizes that are used up add no weight, so the rest share the draw between them. The sum
    // saturates, since an overflow to a negative total would read as "no draw possible".
    if (LeftOf(activityType, prizes, index) > 0) total = SaturatingAdd(total, WholeWeight(*prizes[index]));
  }
  return total;
}

/// The amount of the prize: from Amount1 up to, not including, Amount2.
std::string RewardKeyOf(const LotteryData& prize) {
  return prize.Bonus + "_" + ToText(Random::Range(prize.Amount1, prize.Amount2));
}

/// The last prize that gives the duel tickets, which the tutorial shows as won; else the one that was drawn.
int TutorialPrizeIndex(const PrizeRows& prizes, std::string_view ticketType, int drawn) {
  for (int index = Count(prizes) - 1; index >= 0; --index) {
    if (prizes[index]->Bonus == ticketType) return index;
  }
  return drawn;
}

}  // namespace

PrizeRows TableOrder(std::string_view activityType, std::string_view fallbackPool) {
  std::string pool = UserActivity_Utility::GetTimeActivityLotteryType(activityType);
  // The event's own pool wins over the fallback. With neither, the list is empty, and `CanDraw` is
  // then false.
  if (pool.empty()) pool = fallbackPool;
  if (pool.empty()) return {};
  return LotteryDataHandler::Instance().GetLotteryDatasById(pool);
}

PrizeRows DrawOrder(std::string_view activityType, std::string_view fallbackPool) {
  PrizeRows prizes = TableOrder(activityType, fallbackPool);
  // The partition must be stable because saved win counts are kept by index. Table rows A, B, C, D
  // with B and D guaranteed become B, D, A, C. Another order within a group would credit old wins
  // to the wrong prizes.
  std::ranges::stable_partition(prizes, [](Ptr<const LotteryData> prize) { return IsGuaranteed(*prize); });
  return prizes;
}

int PriceOf(std::string_view activityType, int draws) {
  const Ptr<const GameRuleData> rule = DrawRule(activityType);
  if (!rule) return 0;
  return ToInt(draws == 1 ? rule->F1 : rule->F2);
}

int LeftOf(std::string_view activityType, const PrizeRows& drawOrder, int index) {
  return drawOrder.at(index)->MaxDraw - GetCJDrawTime(activityType, index);
}

bool IsGuaranteed(const LotteryData& prize) { return !prize.Limit.empty(); }

int DrawsToGuarantee(std::string_view activityType, const LotteryData& prize) {
  // With a limit of 100 and a count of 30 this gives 70: the next draw is number 31, so the 70th
  // from now is number 100, the forced one. An ordinary prize gives 0.
  return std::max(PityLimit(prize).value_or(0) - TotalDrawTime(activityType), 0);
}

bool CanDraw(std::string_view activityType, const PrizeRows& drawOrder) {
  // The same test that `DrawOneItem` starts with, so a caller can ask here before it takes
  // payment.
  return OpenWholeWeight(activityType, drawOrder) > 0;
}

std::optional<Drawn> DrawOneItem(std::string_view activityType, const PrizeRows& drawOrder, bool tutorialPrize) {
  // Taken before any bonus, as the pity formula scales with the plain weights. Returning here
  // leaves all counters untouched.
  const int total = OpenWholeWeight(activityType, drawOrder);
  if (total <= 0) return std::nullopt;

  const Ptr<const GameRuleData> rule = DrawRule(activityType);
  // The saved count holds past draws, so the one being made is one higher.
  const int drawNumber = TotalDrawTime(activityType) + 1;
  bool isForced = false;
  WeightRandom<int> picker;
  for (int index = 0; index < Count(drawOrder); ++index) {
    // Skipping comes before the pity check, so a guaranteed prize that is used up no longer forces
    // the draw.
    if (LeftOf(activityType, drawOrder, index) <= 0) continue;
    const LotteryData& prize = *drawOrder[index];
    int bonus = 0;
    if (const std::optional<int> limit = PityLimit(prize)) {
      // Forcing needs no rule, only the prize's own limit; the rule just supplies the bonus.
      isForced = isForced || drawNumber >= *limit;
      if (rule) bonus = PityBonus(*rule, *limit, drawNumber, total);
    }
    picker.Add(index, SaturatingAdd(bonus, WholeWeight(prize)));
  }

  Drawn drawn{.index = picker.GetRandom()};
  // Place 0 stands for the guaranteed prize, which draw order puts first. A forced draw gives it
  // whatever the picker chose, and a lucky early win of it restarts the pity count as well.
  if (drawn.index == 0 || isForced) {
    drawn.index = 0;
    if (TotalDrawTime(activityType) != 0) ResetTotalDrawTime(activityType);
  } else {
    AddTotalDrawTime(activityType, 1);
  }
  drawn.rewardKey = RewardKeyOf(*drawOrder.at(drawn.index));

  // The swap follows the pity step, so a tutorial draw moves the pity count by what was really
  // picked, though the player gets a ticket.
  if (tutorialPrize) {
    const std::string ticket = UserActivity_Utility::GetTimeActivityCurrency3Type(activityType);
    drawn.rewardKey = ticket + "_1";
    drawn.index = TutorialPrizeIndex(drawOrder, ticket, drawn.index);
  }
  // Kept apart from the pity count: this total goes on rising when a win of place 0 resets the
  // other.
  AddTotalDrawTimeNoReset(activityType, 1);
  // Must follow the tutorial swap, so that the win is counted for the prize that is shown.
  AddCJDrawTime(activityType, drawn.index, 1);
  return drawn;
}

std::vector<double> GetRealProbabilityByWeight(std::string_view activityType, const PrizeRows& drawOrder,
                                               Weights weights) {
  std::vector<double> chances(drawOrder.size(), 0);
  const Ptr<const GameRuleData> rule = DrawRule(activityType);
  if (!rule) return chances;

  const bool isWhole = weights == Weights::kWhole;
  const auto baseWeight = [&](const LotteryData& prize) { return isWhole ? WholeWeight(prize) : prize.Weight; };
  // First pass: the bonus depends on the total of all open prizes, so this must be complete before
  // any share is worked out.
  float total = 0;
  for (int index = 0; index < Count(drawOrder); ++index) {
    if (LeftOf(activityType, drawOrder, index) > 0) total += static_cast<float>(baseWeight(*drawOrder[index]));
  }

  const int drawNumber = TotalDrawTime(activityType) + 1;
  std::vector<float> shares(drawOrder.size(), 0);
  for (int index = 0; index < Count(drawOrder); ++index) {
    if (LeftOf(activityType, drawOrder, index) <= 0) continue;
    const LotteryData& prize = *drawOrder[index];
    const std::optional<int> limit = PityLimit(prize);
    if (isWhole) {
      const int bonus = limit ? PityBonus(*rule, *limit, drawNumber, ToInt(total)) : 0;
      // Clamped at 0, since a negative share would push other chances above 1.
      shares[index] = static_cast<float>(std::max(SaturatingAdd(bonus, WholeWeight(prize)), 0));
    } else {
      const float bonus = limit ? PityBonus(*rule, *limit, drawNumber, total) : 0;
      shares[index] = std::max(bonus + prize.Weight, 0.0f);
    }
  }

  float sum = 0;
  for (const float share : shares) sum += share;
  if (sum <= 0) return chances;
  // Dividing by the sum with bonuses makes the chances add up to 1. Weights of 100 (guaranteed)
  // and 900 with a bonus of 250 give 350 / 1250 = 28% and 900 / 1250 = 72%.
  for (int index = 0; index < Count(shares); ++index) chances[index] = shares[index] / sum;
  return chances;
}

std::string ToPercentText(double chance) {
  const float percent = static_cast<float>(chance) * 100;
  return ToFixed(RoundAway(percent, 4), 4) + "%";
}

}  // namespace HolidayLottery
