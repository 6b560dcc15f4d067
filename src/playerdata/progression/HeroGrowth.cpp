/*
 * Reads the saved items and the config tables to tell which heroes are owned, what their stats are
 * and whether a hero or king can grow. Attack and HP share one formula in StatAt, with the columns
 * passed in as member pointers. The growth checks look up the owned unit and then apply the rules
 * for its type, since heroes and kings pay differently. UpHeroRare is the one function here that
 * changes the save.
 */
#include "playerdata/progression/HeroGrowth.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/units/HeroLvData.h"
#include "config/tables/units/HeroLvUpData.h"
#include "config/tables/units/KingLvUpData.h"
#include "config/tables/units/KingRareData.h"
#include "config/tables/units/RareData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Math.h"
#include "kernel/Debuger.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/Roster.h"
#include "playerdata/save/UserData.h"

namespace UserHeroData_Utility {
namespace {

using UserItemData_Utility::GetItem;
using UserItemData_Utility::GetItemCount;

/// The three columns that make up one stat.
struct GrowingStat {
  float HeroData::*base;
  float HeroData::*perLevel;
  float RareData::*rarityFactor;
};
constexpr GrowingStat kAttack{&HeroData::Atk, &HeroData::AtkLvUpAdd, &RareData::AtkRareAdd};
constexpr GrowingStat kHitPoints{&HeroData::Hp, &HeroData::HpLvUpAdd, &RareData::HpRareAdd};
// Stands for the player's own level or rarity. Zero is not treated that way here.
constexpr int kOwn = -1;

// The level adds to the base, and the rarity multiplies the sum: base 100, 10 per level and factor
// 1.5 at level 5 give 1.5 * (100 + 40) = 210. The id must be in the hero table, because its row is
// used unchecked.
float StatAt(const GrowingStat& stat, std::string_view id, int level, int rare) {
  const HeroData& hero = *HeroDataHandler::Instance().Get(id);
  if (level == kOwn) level = GetHeroLevel(id);
  if (rare == kOwn) rare = GetHeroRare(id);
  const Ptr<const RareData> rarity = RareDataHandler::Instance().GetRareDataByRare(rare);
  // A rarity without a row leaves the stat unscaled.
  const float factor = rarity ? (*rarity).*stat.rarityFactor : 1;
  return std::nearbyint(factor * (hero.*stat.base + hero.*stat.perLevel * static_cast<float>(level - 1)));
}

// Subtracts rounded stats, so equal steps can show different gains. With base 10, 1.5 per level
// and factor 1, the levels give 10, 12 and 13, hence gains of 2 and then 1.
float LevelGain(const GrowingStat& stat, std::string_view id) {
  const int level = GetHeroLevel(id);
  return StatAt(stat, id, level + 1, kOwn) - StatAt(stat, id, level, kOwn);
}

// A hero rises only at the level cap of its present rarity, and only if there is a next one. The
// price is paid in its own cards and in coins.
bool CanHeroRise(const UserItemData& hero, int baseRarity) {
  const RareDataHandler& rarities = RareDataHandler::Instance();
  const Ptr<const RareData> rarity = rarities.GetRareDataByRare(hero.rare);
  return rarity && hero.level >= rarity->LevelMax && rarities.GetRareDataByRare(hero.rare + 1, false) &&
         hero.count >= rarities.NeedCard(hero.rare, baseRarity) &&
         GetItemCount(UserItemType::Coin) >= rarities.NeedCoin(hero.rare, baseRarity);
}

// The counterpart of CanHeroRise: it needs a level below the cap, so for one hero the two are
// never true together. Splinters take the place of cards.
bool CanHeroLevel(const UserItemData& hero, int baseRarity) {
  const HeroLvUpDataHandler& costs = HeroLvUpDataHandler::Instance();
  const Ptr<const RareData> rarity = RareDataHandler::Instance().GetRareDataByRare(hero.rare);
  return rarity && hero.level < rarity->LevelMax &&
         UserItemData_Utility::GetSplinterItemCountById(hero.uuid) >=
             costs.GetNeedMaterialCount(hero.level, baseRarity) &&
         GetItemCount(UserItemType::Coin) >= costs.GetNeedCoinCount(hero.level, baseRarity);
}

// Unlike a hero, a king needs neither a level cap nor coins to rise.
bool CanKingRise(const UserItemData& king, int baseRarity) {
  const KingRareDataHandler& rarities = KingRareDataHandler::Instance();
  return rarities.GetRareDataByRare(king.rare + 1, false) && king.count >= rarities.NeedCard(king.rare, baseRarity);
}

// Two caps apply, that of the king's rarity and the end of the cost table. Splinters and fragments
// are both needed, but no coins.
bool CanKingLevel(const UserItemData& king) {
  const KingLvUpDataHandler& costs = KingLvUpDataHandler::Instance();
  const Ptr<const KingRareData> rarity = KingRareDataHandler::Instance().GetRareDataByRare(king.rare);
  return rarity && king.level < rarity->LevelMax && king.level < costs.GetMaxLevel() &&
         UserItemData_Utility::GetSplinterKingItemCountById(king.uuid) >= costs.GetNeedMaterialCount(king.level) &&
         UserItemData_Utility::GetFragmentKingItemCountById(king.uuid) >= costs.GetNeedFragment(king.level);
}

// The rarity from the hero table, by which costs are looked up. It is not the rarity that the
// player has raised the unit to.
int BaseRarity(const UserItemData& unit) { return HeroDataHandler::Instance().Get(unit.uuid)->rare; }

}  // namespace

std::vector<std::string> GetUnlockHeroList(const std::vector<std::string>& nocludeGroup, int rare) {
  auto heroes = HeroDataHandler::Instance().GetAllHero();
  if (rare != 0) std::erase_if(heroes, [rare](const auto& hero) { return hero->rare != rare; });
  return OwnedIds(heroes, nocludeGroup);
}

std::vector<std::string> GetLockHeroList() { return MissingIds(HeroDataHandler::Instance().GetAllHero()); }

// The type is checked too, so an owned king also counts as a locked hero.
bool IsHeroLock(std::string_view id) {
  const ItemPtr hero = GetItem(id);
  return !hero || hero->type != UserItemType::Hero;
}

int GetHeroLevel(std::string_view heroid) {
  const ItemPtr hero = GetItem(heroid);
  return hero ? hero->level : 1;
}

int GetHeroRare(std::string_view heroid) {
  const ItemPtr hero = GetItem(heroid);
  return hero ? hero->rare : 1;
}

int GetHeroStar(std::string_view heroid) { return GetHeroRare(heroid) - 1; }

// Rarity 3 is looked up under the key "3_Coin". A missing row is logged and gives level 1.
int GetHeroStartLevelByRare(int rare) {
  if (const auto row = HeroLvDataHandler::Instance().Find(ToText(rare) + "_Coin")) return row->StartLv;
  Debuger::Error(fmt::format("HeroLv:rare ={}对应的Requirement不存在(rare_Coin)", rare));
  return 1;
}

void UpHeroRare(std::string_view id) {
  const ItemPtr hero = GetItem(id);
  if (!hero) return;
  hero->rare += 1;
  SaveData();
}

float GetHeroHp(std::string_view id, int /*star*/, int level, int rare) { return StatAt(kHitPoints, id, level, rare); }
float GetHeroAtk(std::string_view id, int /*star*/, int level, int rare) { return StatAt(kAttack, id, level, rare); }
float GetHeroHpByRare(std::string_view id, int rare) { return StatAt(kHitPoints, id, kOwn, rare); }
float GetHeroAtkByRare(std::string_view id, int rare) { return StatAt(kAttack, id, kOwn, rare); }
float GetHeroAtkLevelGain(std::string_view id) { return LevelGain(kAttack, id); }
float GetHeroHpLevelGain(std::string_view id) { return LevelGain(kHitPoints, id); }
float GetHeroCrit(std::string_view id, int /*star*/, int /*level*/) {
  return HeroDataHandler::Instance().Get(id)->Crit;
}
// The rule holds a percentage, so 150 becomes 1.5.
float GetHeroCritDmg(std::string_view /*id*/, int /*star*/, int /*level*/) { return GameRule("CritiDmg").F1 * 0.01f; }

bool IsCanStarUp(std::string_view id) {
  const ItemPtr unit = GetItem(id);
  if (!unit) return false;
  if (unit->type == UserItemType::Hero) return CanHeroRise(*unit, BaseRarity(*unit));
  return unit->type == UserItemType::King && CanKingRise(*unit, BaseRarity(*unit));
}

bool IsCanLevelUp(std::string_view id) {
  const ItemPtr unit = GetItem(id);
  if (!unit) return false;
  // At the level cap CanHeroLevel is false, so a possible rise has to be asked for separately. A
  // king gets no such allowance.
  if (unit->type == UserItemType::Hero) return IsCanStarUp(id) || CanHeroLevel(*unit, BaseRarity(*unit));
  return unit->type == UserItemType::King && CanKingLevel(*unit);
}

}  // namespace UserHeroData_Utility
