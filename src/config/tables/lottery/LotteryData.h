#pragma once

#include <set>

#include "config/tables/TableHandler.h"

/// One entry of a draw pool. The rows that share a LotteryID form the pool.
struct LotteryData {
  std::string LotteryID;
  float Weight = 0;                ///< Cut to a whole number, except in sticker pools.
  std::string Limit;               ///< The draw number or pity count at which the entry is guaranteed.
  int MaxDraw = 0;                 ///< How often a holiday wheel can give it.
  std::string Bonus;               ///< A reward key without its count; in sticker pools it ends in a theme or a star.
  int Amount1 = 0, Amount2 = 0;    ///< The lowest and the highest count.
  std::vector<float> Probability;  ///< What the odds screen shows, one figure per tab.
  int RareC = 0;                   ///< The rarity frame on the second holiday wheel.
  /// The hero draw's weights, by how many the player owns.
  int Weight1 = 0, Weight2 = 0, Weight3 = 0, Weight4 = 0, Weight5 = 0, Weight6 = 0;

  JSON_FIELDS(LotteryID, Weight, Limit, MaxDraw, Bonus, Amount1, Amount2, Probability, RareC, Weight1, Weight2, Weight3,
              Weight4, Weight5, Weight6)
};

struct StickerLotteryStickerProbabilityInfo {
  std::string StickerId;
  float Probability = 0;  ///< In per cent.
  bool IsOwned = false;
};

struct StickerLotteryThemeProbabilityInfo {
  std::string ThemeId;
  float Probability = 0;  ///< In per cent: the sum over its stickers.
  std::vector<StickerLotteryStickerProbabilityInfo> StickerList;
};

class LotteryDataHandler : public TableHandler<LotteryData> {
 public:
  LotteryDataHandler() : TableHandler("LotteryData", &LotteryData::LotteryID, Keys::kShared) {}
  static LotteryDataHandler& Instance();

  struct Pool {
    Rows rows;
    float weight = 0;
  };
  struct PityDraw {
    std::vector<std::string> rewards;
    int limit = 0;  ///< The drawn row's Limit, which tells the caller which counters to reset.
  };
  using StickerSet = std::set<std::string, std::less<>>;

  /// The table keeps no index by key, so this finds nothing, with a warning. Pools are found by their id below.
  Ptr<const LotteryData> GetByKey(std::string_view key) const {
    WarnMissing(key);
    return nullptr;
  }

  /// The rows of every pool whose id contains `id`.
  Rows GetLotteryDatasById(std::string_view id) const;
  /// The rows of exactly that pool, without a warning if there are none.
  Rows GetPool(std::string_view id) const;
  Pool GetListAndWeight(std::string_view id) const;

  /// Draws one reward key; the entry whose Limit is this draw's number wins for certain. `getTime` counts earlier
  /// draws.
  std::vector<std::string> GetLottertBonus(std::string_view id, int getTime) const;
  /// Draws one reward key. The counters are the draws since each guarantee was last met.
  PityDraw GetLotteryBonusByPity(std::string_view id, int pity100, int pity1000) const;

  /// Draws a sticker id from a pack. Those in `tempOwnedStickerSet` count as owned, besides the player's own.
  std::string GetStickerLotteryRewardId(std::string_view lotteryId, const StickerSet& tempOwnedStickerSet) const;
  /// The pack's odds for this player, theme by theme.
  std::vector<StickerLotteryThemeProbabilityInfo> GetStickerProbabilityInfoList(std::string_view lotteryId) const;
};
