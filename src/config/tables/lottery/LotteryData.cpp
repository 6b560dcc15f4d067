/*
 * Draws rewards from the rows that share a LotteryID. Both draws collect the pool, let a
 * guaranteed Limit override or narrow it, pick a row by weight, and turn that row into a reward
 * key with a random count. Nothing is counted here: the caller passes in the earlier draws and
 * keeps the counters.
 */
#include "config/tables/lottery/LotteryData.h"

#include "engine/core/Console.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "kernel/WeightRandom.h"

namespace {

/// The position of a row drawn by whole-number weights. Throws if no row weighs 1 or more.
size_t DrawPosition(const LotteryDataHandler::Rows& pool) {
  WeightRandom<size_t> positions;
  for (size_t i = 0; i < pool.size(); ++i) positions.Add(i, ToInt(pool[i]->Weight));
  return positions.GetRandom();
}

std::string DrawRewardKey(const LotteryData& row) {
  // Amounts of 2 and 5 pass 4, the number of possible counts with both ends included.
  const int extra = DrawWeightFromGameCore(row.Amount2 - row.Amount1 + 1);
  return row.Bonus + "_" + ToText(row.Amount1 + extra);
}

/// The Limit of the rows that this draw is confined to; empty for an ordinary draw.
std::string_view DueGuarantee(int pity100, int pity1000) {
  // Adding 1 includes the present draw, so a counter of 99 makes the 100 guarantee due. The larger
  // guarantee is tested first and wins when both are due.
  if (pity1000 + 1 >= 1000) return "1000";
  if (pity100 + 1 >= 100) return "100";
  return {};
}

}  // namespace

LotteryDataHandler::Rows LotteryDataHandler::GetLotteryDatasById(std::string_view id) const { return WhereKeyHas(id); }

LotteryDataHandler::Rows LotteryDataHandler::GetPool(std::string_view id) const {
  return WhereEqual(&LotteryData::LotteryID, id);
}

LotteryDataHandler::Pool LotteryDataHandler::GetListAndWeight(std::string_view id) const {
  Pool pool{.rows = GetPool(id)};
  if (pool.rows.empty()) WarnMissing(id);
  for (const auto& row : pool.rows) pool.weight += row->Weight;
  return pool;
}

std::vector<std::string> LotteryDataHandler::GetLottertBonus(std::string_view id, int getTime) const {
  const Rows pool = GetPool(id);
  if (pool.empty()) return {};

  // With nine earlier draws, the first row whose Limit is 10 wins without a weighted draw. A Limit
  // that is no number never matches.
  const auto due = std::ranges::find_if(pool, [&](const auto& row) { return TryParseInt(row->Limit) == getTime + 1; });
  const size_t position = due != pool.end() ? static_cast<size_t>(due - pool.begin()) : DrawPosition(pool);
  std::string reward = DrawRewardKey(*pool[position]);
  Console::Debug("GetLottertBonus:  id:{} getTime:{} ||{} randomValue:{} ||{}", id, getTime, reward, position,
                 pool.size());
  return {std::move(reward)};
}

LotteryDataHandler::PityDraw LotteryDataHandler::GetLotteryBonusByPity(std::string_view id, int pity100,
                                                                       int pity1000) const {
  Rows pool = GetListAndWeight(id).rows;
  if (pool.empty()) return {};

  if (const std::string_view guarantee = DueGuarantee(pity100, pity1000); !guarantee.empty()) {
    const auto isOrdinary = [&](const auto& row) { return row->Limit != guarantee; };
    // The pool is narrowed only if some row has the due Limit; otherwise it would end up empty and
    // the draw would throw.
    if (!std::ranges::all_of(pool, isOrdinary)) std::erase_if(pool, isOrdinary);
  }
  const LotteryData& row = *pool[DrawPosition(pool)];
  return {.rewards = {DrawRewardKey(row)}, .limit = TryParseInt(row.Limit).value_or(0)};
}
