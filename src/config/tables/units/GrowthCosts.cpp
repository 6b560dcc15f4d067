// The tables that price the levels and rarities of heroes and kings.
#include <algorithm>
#include <array>

#include "config/tables/units/HeroLvData.h"
#include "config/tables/units/HeroLvUpData.h"
#include "config/tables/units/KingLvUpData.h"
#include "config/tables/units/KingRareData.h"
#include "config/tables/units/RareData.h"
#include "engine/core/Text.h"
#include "playerdata/progression/UserHeroData_Utility.h"

namespace {

// Returned where a table holds no price. A caller that got 0 instead would see a free step.
constexpr int kUnpayableCoins = 999'999;
constexpr int kUnpayableItems = 9'999'999;
// The row type also has a column Lv25, but a level above 24 is refused before any column is read.
constexpr int kLastListedLevel = 24;

/// The cost for a base rarity of 1 to 5, or else `other`.
int ByBaseRarity(int rare, const std::array<int, 5>& costs, int other) {
  // Base rarity 1 is index 0, so 3 reads costs[2]. The range test runs first, so 0 or 6 yields
  // `other` without touching the array.
  return rare >= 1 && rare <= std::ssize(costs) ? costs[rare - 1] : other;
}

// Finds a row by its Level field, not by its ID. GetMaxLevel is the row count, so in a table of 30
// rows a row with Level 31 is still refused; the levels therefore need to run from 1 without gaps.
// Without a match the result is null, which callers must test.
template <class Table>
auto RowOfLevel(const Table& table, int level) {
  return table.FirstWhere([&](const auto& row) { return row.Level == level && level <= table.GetMaxLevel(); });
}

template <class Table>
int CapAt(const Table& table, int rare) {
  // A rarity past the table is an expected case here, so the lookup is told not to log it.
  if (const auto row = table.GetRareDataByRare(rare, /*showLog=*/false)) return row->LevelMax;
  // With rows capped at 10, 20 and 30 an unknown rarity gets 30; an empty table gives 0.
  int highest = 0;
  for (const auto& row : table.GetDatas()) highest = std::max(highest, row->LevelMax);
  return highest;
}

// Reads the 1-based `column` of a cost row. A null row and a column outside 1 to 25 both give
// `unpayable`, so callers can pass the result of Find straight in.
int ListedCost(Ptr<const HeroLvData> row, int column, int unpayable) {
  if (!row) return unpayable;
  const HeroLvData& r = *row;
  // The order matters: position i must hold the column Lv(i+1), since the index below is computed
  // from the number.
  const std::array costs = {r.Lv1,  r.Lv2,  r.Lv3,  r.Lv4,  r.Lv5,  r.Lv6,  r.Lv7,  r.Lv8,  r.Lv9,
                            r.Lv10, r.Lv11, r.Lv12, r.Lv13, r.Lv14, r.Lv15, r.Lv16, r.Lv17, r.Lv18,
                            r.Lv19, r.Lv20, r.Lv21, r.Lv22, r.Lv23, r.Lv24, r.Lv25};
  return column >= 1 && column <= std::ssize(costs) ? costs[column - 1] : unpayable;
}

}  // namespace

int HeroLvDataHandler::GetNeedCoinCount(int level, int rare) const {
  if (level > kLastListedLevel) return kUnpayableCoins;
  // Rarity 3 reads the row "3_Coin", and the level itself is the column: level 7 takes Lv7. Level
  // 0 has no column and is unpayable.
  return ListedCost(Find(ToText(rare) + "_Coin"), level, kUnpayableCoins);
}

int HeroLvDataHandler::GetNeedCardCount(int level, int rare) const {
  if (level > kLastListedLevel) return kUnpayableItems;
  // Cards are counted from the rarity's start level, not from level 1. With a start level of 5,
  // level 7 has gained 2 and reads Lv3; a level below the start is clamped and reads Lv1.
  const int levelsGained = std::max(0, level - UserHeroData_Utility::GetHeroStartLevelByRare(rare));
  return ListedCost(Find("Card"), levelsGained + 1, kUnpayableItems);
}

int HeroLvUpDataHandler::GetNeedCoinCount(int level, int rare) const {
  const auto row = RowOfLevel(*this, level);
  if (!row) return kUnpayableCoins;
  // The level picks the row and the base rarity the column; the plain NeedCoin serves a rarity
  // outside 1 to 5.
  return ByBaseRarity(rare, {row->NeedCoin1, row->NeedCoin2, row->NeedCoin3, row->NeedCoin4, row->NeedCoin5},
                      row->NeedCoin);
}

int HeroLvUpDataHandler::GetNeedMaterialCount(int level, int rare) const {
  const auto row = RowOfLevel(*this, level);
  if (!row) return kUnpayableItems;
  return ByBaseRarity(
      rare, {row->NeedMaterial1, row->NeedMaterial2, row->NeedMaterial3, row->NeedMaterial4, row->NeedMaterial5},
      row->NeedMaterial);
}

int HeroLvUpDataHandler::GetNeedCardCount(int level) const {
  const auto row = RowOfLevel(*this, level);
  return row ? row->BreakOutNeedCard : kUnpayableItems;
}

int KingLvUpDataHandler::GetNeedCoinCount(int level) const {
  const auto row = RowOfLevel(*this, level);
  return row ? row->NeedCoin : kUnpayableCoins;
}

int KingLvUpDataHandler::GetNeedMaterialCount(int level) const {
  const auto row = RowOfLevel(*this, level);
  return row ? row->NeedMaterial : kUnpayableItems;
}

int KingLvUpDataHandler::GetNeedFragment(int level) const {
  const auto row = RowOfLevel(*this, level);
  return row ? row->NeedFragment : kUnpayableItems;
}

Ptr<const RareData> RareDataHandler::GetRareDataByRare(int rare, bool showLog) const {
  return GetNumbered("Rare", rare, showLog);
}

int RareDataHandler::LevelCap(int rare) const { return CapAt(*this, rare); }

Ptr<const RareData> RareDataHandler::GetRareDataByLevel(int level) const {
  // This is the lowest fitting rarity only while the rows stand in rising order of LevelMax. With
  // caps of 10, 20 and 30, level 15 finds the second row; level 31 finds none, so the result is
  // null.
  return FirstWhere([&](const RareData& row) { return row.LevelMax >= level; });
}

int RareDataHandler::NeedCard(int star, int rare) const {
  const Ptr<const RareData> found = GetRareDataByRare(star);
  if (!found) return kUnpayableItems;
  const RareData& row = *found;
  // The present rarity has picked the row and the base rarity now picks the column: star 4 with
  // base rarity 2 reads NeedCard2 of "Rare4".
  return ByBaseRarity(rare, {row.NeedCard1, row.NeedCard2, row.NeedCard3, row.NeedCard4, row.NeedCard5}, row.NeedCard);
}

int RareDataHandler::NeedCoin(int star, int rare) const {
  const Ptr<const RareData> found = GetRareDataByRare(star);
  if (!found) return kUnpayableItems;
  const RareData& row = *found;
  return ByBaseRarity(rare, {row.NeedCoin1, row.NeedCoin2, row.NeedCoin3, row.NeedCoin4, row.NeedCoin5}, row.NeedCoin);
}

Ptr<const KingRareData> KingRareDataHandler::GetRareDataByRare(int rare, bool showLog) const {
  return GetNumbered("Rare", rare, showLog);
}

int KingRareDataHandler::LevelCap(int rare) const { return CapAt(*this, rare); }

int KingRareDataHandler::NeedCard(int star, int rare) const {
  const Ptr<const KingRareData> found = GetRareDataByRare(star);
  if (!found) return kUnpayableItems;
  const KingRareData& row = *found;
  // Kings have no column for base rarity 1, so the leading 0 keeps the others at their index. Base
  // rarity 1, or one outside 1 to 5, costs no cards, whereas an unknown star is unpayable.
  return ByBaseRarity(rare, {0, row.NeedCard2, row.NeedCard3, row.NeedCard4, row.NeedCard5}, 0);
}

int KingRareDataHandler::NeedKingFragment(int star, int rare) const {
  const Ptr<const KingRareData> found = GetRareDataByRare(star);
  if (!found) return kUnpayableItems;
  const KingRareData& row = *found;
  return ByBaseRarity(rare, {0, row.Needfragment2, row.Needfragment3, row.Needfragment4, row.Needfragment5}, 0);
}
