/*
 * Makes random draws from weighted table rows and keeps the counters behind their guarantees.
 * DrawMany repeats a one-draw function, saves once at the end and returns the items. A hero draw
 * picks a pool by weight, then a prize inside it, and two counters can override these choices
 * before the result updates them. A king draw leaves the choice to the table handler, which is
 * given two task counters that are then cleared or moved on.
 */
#include "ui/screens/heroes/draws/UnitDraws.h"

#include "config/tables/lottery/LotteryData.h"
#include "config/tables/lottery/LotteryWeightData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/KVkeyType.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/game/GameCore.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "playerdata/draws/UserDivinationData_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/tasks/TaskCounters.h"

namespace UnitDraws {
namespace {

using namespace UserDivinationData_Utility;
using namespace UserItemData_Utility;

/// A row has a weight for each tier, and its tier depends on how much of its prize the player holds.
float TierWeight(const LotteryData& row, const LotteryWeightDataHandler::Rows& tiers) {
  const int weights[] = {row.Weight1, row.Weight2, row.Weight3, row.Weight4, row.Weight5, row.Weight6};
  const int rarity = RarityOfBonus(row.Bonus);
  const int owned = GetItemCount(row.Bonus);
  size_t chosen = 0;
  // The last tier that passes wins, because the loop doesn't stop at a match. With thresholds 10,
  // 5 and 0 for this rarity and 3 owned, tiers 0 and 1 pass and Weight2 is used. If none passes,
  // Weight1 is used. Tiers beyond the sixth are ignored, as a row has no weight for them.
  for (size_t tier = 0; tier < std::min(tiers.size(), std::size(weights)); ++tier) {
    const int thresholds[] = {tiers[tier]->RareN1, tiers[tier]->RareN2, tiers[tier]->RareN3, tiers[tier]->RareN4};
    if (rarity >= 1 && rarity <= std::ssize(thresholds) && thresholds[rarity - 1] >= owned) chosen = tier;
  }
  return static_cast<float>(weights[chosen]);
}

// The weights are built in the order of `rows`, so the index drawn from them is also the row's
// index. `rows` must not be empty.
template <class Weigh>
const LotteryData& PickRow(const LotteryDataHandler::Rows& rows, Weigh weigh) {
  std::vector<float> weights;
  for (const Ptr<const LotteryData> row : rows) weights.push_back(weigh(*row));
  return *rows.at(GetRandomIndexByList(weights));
}

ItemList Lottery(std::string_view pool) {
  const GameRuleData& rareGuarantee = GameRule("LotteryFloorsRareN");
  // The counter holds the draws since the last success, without this one. With F2 at 10, nine
  // misses make the tenth draw due.
  const bool isRareDue = GetDivinationMData() >= ToInt(rareGuarantee.F2) - 1;
  LotteryDataHandler::Rows rows = LotteryDataHandler::Instance().GetLotteryDatasById(isRareDue ? kHeroPool : pool);
  // `rows` is a local copy, so rows can be dropped from it without touching the table. A due draw
  // keeps just the rarity that equals F1, not higher ones.
  if (isRareDue) std::erase_if(rows, [&](auto row) { return RarityOfBonus(row->Bonus) != ToInt(rareGuarantee.F1); });

  const auto tiers = LotteryWeightDataHandler::Instance().GetLotteryWeightDatasById(pool);
  const LotteryData& prize = PickRow(rows, [&](const LotteryData& row) { return TierWeight(row, tiers); });
  const int count = ToInt(GameCore::Random(static_cast<float>(prize.Amount1), static_cast<float>(prize.Amount2)));
  // The bonus already reads type, underscore, id, so the key becomes type, id and count.
  return GetItemsByKeyList({fmt::format("{}_{}", prize.Bonus, count)}, /*getFnialReward=*/true);
}

ItemList DrawOneHero() {
  const LotteryData& pool = PickRow(LotteryDataHandler::Instance().GetLotteryDatasById(kHeroPools),
                                    [](const auto& row) { return row.Weight; });
  // This swaps the pool alone. Lottery can still narrow the rows further when the rare guarantee
  // is due as well.
  const bool isHeroDue = GetDivinationNData() >= ToInt(GameRule("LotteryFloorsN").F1) - 1;
  const ItemList items = Lottery(isHeroDue ? kHeroPool : pool.Bonus);

  int bestRarity = 0;
  for (const ItemPtr& item : items) {
    if (item->type == UserItemType::Hero)
      bestRarity = std::max(bestRarity, HeroDataHandler::Instance().Get(item->tableID)->rare);
  }
  // Both counters move after Lottery, which reads one of them. With F1 at 3, a hero of rarity 2
  // resets the first counter but adds one to the second. Splinters reset neither, since only items
  // of type Hero raise bestRarity.
  SetDivinationNGet(bestRarity > 0 ? 0 : GetDivinationNData() + 1);
  SetDivinationMGet(bestRarity >= ToInt(GameRule("LotteryFloorsRareN").F1) ? 0 : GetDivinationMData() + 1);
  return items;
}

ItemList DrawOneKing() {
  using namespace UserTaskData_Utility;
  const auto draw = LotteryDataHandler::Instance().GetLotteryBonusByPity(
      kKingPool, ToInt(GetSingleTaskCount(KVkeyType::CommonKingLottery100)),
      ToInt(GetSingleTaskCount(KVkeyType::CommonKingLottery1000)));
  // A draw without rewards leaves both counters as they were.
  if (draw.rewards.empty()) return {};

  for (const auto& [counter, guarantee] : {std::pair<const char*, int>(KVkeyType::CommonKingLottery100, 100),
                                           std::pair<const char*, int>(KVkeyType::CommonKingLottery1000, 1000)}) {
    // A limit of 1000 clears both counters, 100 clears the first and adds one to the second, and
    // anything lower adds one to both.
    draw.limit >= guarantee ? ClearSingleTaskCount(counter) : AddSingleTaskCount(counter, 1);
  }
  return GetItemsByKeyList(draw.rewards, /*getFnialReward=*/false);
}

ItemList DrawMany(int count, ItemList (*drawOne)(), std::vector<std::string>& forcedKeys) {
  ItemList items;
  for (int draw = 0; draw < count; ++draw) Append(items, drawOne());
  SaveData();
  // The draws above are made and counted even when forced keys replace their items. Taking the
  // keys empties the queue, so they replace the result of one call, whatever its count.
  return forcedKeys.empty() ? items : GetItemsByKeyList(std::exchange(forcedKeys, {}), /*getFnialReward=*/false);
}

}  // namespace

ItemList DrawHeroes(int count) { return DrawMany(count, DrawOneHero, GameKnowledgeData::divinationMustGet); }
ItemList DrawKings(int count) { return DrawMany(count, DrawOneKing, GameKnowledgeData::divinationKingMustGet); }

int RarityOfBonus(std::string_view bonus) {
  const std::string_view type = BeforeFirst(bonus, '_');
  const std::string_view id = AfterFirst(bonus, '_');
  // The id part of a splinter is its rarity: an id of 3 gives 3, with no table lookup.
  if (type == UserItemType::HeroSplinter || type == UserItemType::KingSplinter) return ParseInt(id);
  const Ptr<const HeroData> unit = HeroDataHandler::Instance().Find(id);
  return unit ? unit->rare : 0;
}

// Level 3 gives "FunGearLottery3_"; the closing underscore belongs to the key.
std::string GearPoolOf(int level) { return fmt::format("FunGearLottery{}_", level); }

}  // namespace UnitDraws
