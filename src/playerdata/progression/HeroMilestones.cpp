// Looks ahead to the level that a pack's materials would take a hero to.
#include "config/tables/units/HeroData.h"
#include "config/tables/units/HeroLvUpData.h"
#include "config/tables/units/RareData.h"
#include "config/vocabulary/HeroType.h"
#include "config/vocabulary/UserItemType.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/HeroGrowth.h"

namespace UserHeroData_Utility {
namespace {

// Must stay in ascending order: the loops carry one hero from each milestone to the next and stop
// at the first that it cannot reach.
constexpr int kMilestones[] = {5, 10, 15, 20, 25, 30, 35, 40};

/// These count as reached only after the rise in rarity that waits there.
bool IsStarMilestone(int level) { return level % 10 == 0; }

// A hero at level 10 still has milestone 10 ahead, while one at level 15 is done with 15, because
// only the multiples of ten also ask for a rise.
bool LiesAhead(int milestone, int level) { return milestone > level || (milestone == level && IsStarMilestone(level)); }

// A failed attempt leaves the pool as it was.
bool TrySpend(int& pool, int cost) {
  if (pool < cost) return false;
  pool -= cost;
  return true;
}

/// A hero that grows on paper.
struct ImaginedHero {
  const HeroData& row;
  int level, rare, cards, splinters;

  // Levels up, and rises wherever the cap is in the way. What it spends stays spent even when it
  // fails, so a hero that fell short must not be tried on further milestones.
  bool Reach(int milestone) {
    while (level < milestone) {
      const Ptr<const RareData> rarity = RareDataHandler::Instance().GetRareDataByRare(rare);
      if (!rarity || !(level < rarity->LevelMax ? LevelUp() : Rise())) return false;
    }
    return !IsStarMilestone(milestone) || Rise();
  }

  bool LevelUp() {
    if (row.Type != HeroType::King) {
      const HeroLvUpDataHandler& costs = HeroLvUpDataHandler::Instance();
      const int need = costs.GetNeedMaterialCount(level, row.rare);
      // A splinter price of 0 means that this level is paid for with the hero's own cards.
      if (!(need != 0 ? TrySpend(splinters, need) : TrySpend(cards, costs.GetNeedCardCount(level)))) return false;
    }
    ++level;
    return true;
  }

  bool Rise() {
    const RareDataHandler& rarities = RareDataHandler::Instance();
    const Ptr<const RareData> rarity = rarities.GetRareDataByRare(rare);
    if (!rarity || level < rarity->LevelMax || !rarities.GetRareDataByRare(rare + 1, false)) return false;
    if (!TrySpend(cards, rarities.NeedCard(rare, row.rare))) return false;
    ++rare;
    return true;
  }

  void Receive(const UserItemData& item) {
    const bool isSplinter = item.type == UserItemType::HeroSplinter || item.type == UserItemType::KingSplinter;
    // Splinters fit any hero of their rarity, so the id is not compared. Cards must be of this
    // very hero.
    if (isSplinter && item.rare == row.rare) {
      splinters += item.count;
    } else if (item.uuid == row.ID) {
      cards += item.count;
    }
  }
};

// Takes the hero by value, so the caller's copy still has all its materials for the second run.
Milestone FurthestMilestone(ImaginedHero hero) {
  const int startLevel = hero.level;
  Milestone reached{hero.level, hero.rare};
  for (const int milestone : kMilestones) {
    if (!LiesAhead(milestone, startLevel)) continue;
    if (!hero.Reach(milestone)) break;
    reached = {milestone, hero.rare};
  }
  return reached;
}

}  // namespace

Milestone GetNextMilestoneLevel(std::string_view heroId, const ItemList& additionalMaterials) {
  const ItemPtr owned = UserItemData_Utility::GetItem(heroId);
  const Ptr<const HeroData> row = HeroDataHandler::Instance().Get(heroId);
  if (!owned || !row) return {};

  ImaginedHero hero{*row, owned->level, owned->rare, owned->count,
                    UserItemData_Utility::GetSplinterItemCountById(heroId)};
  // Must be worked out before the extra materials are added. If the hero gets to 10 alone and to
  // 20 with them, the answer is 15, the first milestone beyond 10.
  const Milestone unaided = FurthestMilestone(hero);
  for (const ItemPtr& item : additionalMaterials) {
    if (item) hero.Receive(*item);
  }
  for (const int milestone : kMilestones) {
    if (!LiesAhead(milestone, owned->level)) continue;
    if (!hero.Reach(milestone)) break;
    // Covers a hero that waits at level 10 and lacks only the cards to rise. Both runs end at the
    // same level, and only the higher rarity shows the difference.
    const bool risesThere = milestone == unaided.level && IsStarMilestone(milestone) && hero.rare > unaided.rare;
    if (milestone > unaided.level || risesThere) return {milestone, hero.rare};
  }
  // The level keeps its default of -1, which tells the caller that the materials bring no new
  // milestone.
  return {.rare = hero.rare};
}

}  // namespace UserHeroData_Utility
