/*
 * Replaces random placeholders with concrete records. The draws are first tallied under a key
 * without its count, and ItemsOf then completes the keys and sends them through the ordinary key
 * parser, so drawn rewards get their level, rarity and "new" marker just as keyed ones do. Plain
 * records pass through as the same objects, not as copies. The input list must hold no nulls.
 */
#include "playerdata/inventory/RandomRewards.h"

#include "config/tables/gears/FunGearData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/game/GameCore.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "kernel/Debuger.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"

namespace {

/// How often each reward key, still without its count, was drawn.
using DrawTally = OrderedMap<std::string, int>;

/// The rarity of a placeholder that leaves it open.
constexpr int kAnyRarity = 0;

/// What differs between the draws of heroes and of kings.
struct UnitKind {
  std::string_view type, splinterType, wordInLog;
  HeroDataHandler::Rows (HeroDataHandler::*ofRarity)(int) const;
  std::vector<std::string> (*owned)();

  std::vector<std::string> IdsOfRarity(int rarity) const {
    std::vector<std::string> ids;
    for (const Ptr<const HeroData> unit : (HeroDataHandler::Instance().*ofRarity)(rarity)) ids.push_back(unit->ID);
    return ids;
  }
};

constexpr UnitKind kHeroes{UserItemType::Hero, UserItemType::HeroSplinter, "士兵", &HeroDataHandler::GetAllHeroByRare,
                           [] { return UserHeroData_Utility::GetUnlockHeroList({}, 0); }};
constexpr UnitKind kKings{UserItemType::King, UserItemType::KingSplinter, "英雄", &HeroDataHandler::GetAllKingByRare,
                          [] { return UserKingData_Utility::GetUnlockKingList({}); }};

// An order with an open rarity draws among the units already owned, any other among the table's
// units of that rarity. The pool is built once and not reduced, so one unit can come up
// repeatedly: three draws of hero 10003 leave "Hero_10003" with a tally of 3.
void DrawUnits(const UnitKind& kind, const UserItemData& order, DrawTally& tally) {
  const bool amongOwned = order.rare == kAnyRarity;
  const std::vector<std::string> pool = amongOwned ? kind.owned() : kind.IdsOfRarity(order.rare);
  // With nothing to pick from, the order yields no reward and the rest of the list goes on.
  if (pool.empty()) {
    return Debuger::Warn(amongOwned ? fmt::format("背包里没有{}", kind.wordInLog)
                                    : fmt::format("配表中没有品质[{}] 的{}", order.rare, kind.wordInLog));
  }
  for (int draw = 0; draw < order.count; ++draw) tally[fmt::format("{}_{}", kind.type, Random::Pick(pool))] += 1;
}

int DrawRarity() {
  const GameRuleData& weights = GameRule("RandomWeight");
  // The index starts at 0 and rarities at 1. With weights 70, 20, 8 and 2, a roll of 85 passes 70
  // but not 90, which is index 1 and so rarity 2.
  return 1 + UserItemData_Utility::GetRandomIndexByList({weights.F1, weights.F2, weights.F3, weights.F4});
}

void WarnOfEmptyRarity(int rarity, const UnitKind& kind) {
  Debuger::Warn(fmt::format("配表里没有品质[{}]的{}", rarity, kind.wordInLog));
}

void DrawSplinters(const UnitKind& kind, const UserItemData& order, DrawTally& tally) {
  for (int draw = 0; draw < order.count; ++draw) {
    // An open rarity is rolled anew for every draw, so one order can spread over several piles. A
    // draw that lands on a rarity without units is dropped, not rolled again.
    const int rarity = order.rare == kAnyRarity ? DrawRarity() : order.rare;
    if (kind.IdsOfRarity(rarity).empty()) {
      WarnOfEmptyRarity(rarity, kind);
    } else {
      tally[fmt::format("{}_{}", kind.splinterType, rarity)] += 1;
    }
  }
}

void DrawGears(const UserItemData& order, DrawTally& tally) {
  const FunGearDataHandler::Rows pool = FunGearDataHandler::Instance().GetAllFunGearByRare(order.rare);
  if (pool.empty()) return WarnOfEmptyRarity(order.rare, kHeroes);
  for (int draw = 0; draw < order.count; ++draw) {
    // The cap covers a random value of exactly 1: with 5 gears it would give index 5, one past the
    // end, and becomes 4.
    const int index = std::min(FloorToInt(GameCore::Random() * Count(pool)), Count(pool) - 1);
    tally[fmt::format("{}_{}", UserItemType::FunGear, pool.at(index)->ID)] += 1;
  }
}

ItemList ItemsOf(const DrawTally& tally) {
  std::vector<std::string> keys;
  // "Hero_10003" drawn three times becomes the key "Hero_10003_3". These keys name no random
  // kinds, so nothing is left to resolve and the flag is false.
  for (const auto& [key, count] : tally) keys.push_back(fmt::format("{}_{}", key, count));
  return UserItemData_Utility::GetItemsByKeyList(keys, false);
}

}  // namespace

ItemList ResolveRandomRewards(const ItemList& items) {
  ItemList resolved;
  // Two tallies keep units ahead of materials in the result. Each spans the whole list, so the
  // same unit drawn by two orders ends up in one record.
  DrawTally units, materials;
  for (const ItemPtr& item : items) {
    if (item->type == UserItemType::RandomHero) {
      DrawUnits(kHeroes, *item, units);
    } else if (item->type == UserItemType::RandomKing) {
      DrawUnits(kKings, *item, units);
    } else if (item->type == UserItemType::RandomHeroSplinter) {
      DrawSplinters(kHeroes, *item, materials);
    } else if (item->type == UserItemType::RandomKingSplinter) {
      DrawSplinters(kKings, *item, materials);
    } else if (item->type == UserItemType::RandomFunGear) {
      DrawGears(*item, materials);
    } else {
      resolved.push_back(item);
    }
  }
  Append(resolved, ItemsOf(units));
  Append(resolved, ItemsOf(materials));
  return resolved;
}
