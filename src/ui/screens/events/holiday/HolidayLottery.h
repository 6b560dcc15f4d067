// The rules of a holiday's prize draw, shared by its draw screen and its odds screen: which prize a draw gives, how
// the guaranteed prize grows likelier, and the chances that the player is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

struct LotteryData;

namespace HolidayLottery {

using PrizeRows = std::vector<Ptr<const LotteryData>>;

/// The event's prizes in draw order: the guaranteed ones first, each group in table order. The saved win counts are
/// kept by this order. `fallbackPool` serves an event that names no prize table.
PrizeRows DrawOrder(std::string_view activityType, std::string_view fallbackPool = {});
/// The prizes in table order, as the odds lists show them.
PrizeRows TableOrder(std::string_view activityType, std::string_view fallbackPool = {});

/// The price of one draw or of ten, in the event's draw currency; 0 without a rule.
int PriceOf(std::string_view activityType, int draws);
/// How often the prize at that place can still be won.
int LeftOf(std::string_view activityType, const PrizeRows& drawOrder, int index);
bool IsGuaranteed(const LotteryData& prize);
/// The draws before the guaranteed prize is certain, never below 0.
int DrawsToGuarantee(std::string_view activityType, const LotteryData& prize);

/// Whether a draw can give anything: some prize still open with a weight of 1 or more.
bool CanDraw(std::string_view activityType, const PrizeRows& drawOrder);

struct Drawn {
  int index = 0;  ///< In draw order.
  std::string rewardKey;
};

/// One draw: picks a prize, counts it and moves the pity count, but grants nothing. With `tutorialPrize` the player
/// gets one of the event's duel tickets instead, shown on the prize that gives them. Nothing when no draw is possible.
std::optional<Drawn> DrawOneItem(std::string_view activityType, const PrizeRows& drawOrder, bool tutorialPrize = false);

enum class Weights { kWhole, kFractional };
/// The chance of each prize, in draw order, that the next draw gives it, leaving the certain guarantee aside. All 0
/// when there is no rule or no weight.
std::vector<double> GetRealProbabilityByWeight(std::string_view activityType, const PrizeRows& drawOrder,
                                               Weights weights);
/// "33.3333%".
std::string ToPercentText(double chance);

}  // namespace HolidayLottery
