/*
 * Pairs each purchasable pack with the heroes it suits, keeps the pairs whose contents reach a
 * next milestone, and draws one at random among those priced nearest to the player's spending. The
 * reward is unpacked once per pack, and that item list serves both the match by hero or rarity and
 * the milestone query. Nothing is saved here: a pack stays eligible until SetGiftBagShow marks it
 * as shown.
 */
#include "playerdata/offers/PackChoice.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "config/tables/units/HeroData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/offers/PackBooks.h"
#include "playerdata/offers/PackPopUps.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"

namespace UserGiftBagData_Utility {
namespace {

/// What a pack holds for heroes.
struct HeroMaterials {
  ItemList items;
  std::string heroID = {};
  std::set<int> splinterRarities = {};
};

// One pack paired with one hero, so a pack that helps three heroes appears three times and weighs
// more in the final draw.
struct Candidate {
  Ptr<const ShopData> pack;
  std::string heroID;
  UserHeroData_Utility::Milestone milestone;
};

/// Nothing for a pack with several heroes, or with neither hero nor splinters.
std::optional<HeroMaterials> MaterialsOf(const ShopData& pack) {
  HeroMaterials materials{UserItemData_Utility::CreatUserItemListByKey(pack.Reward)};
  for (const ItemPtr& item : materials.items) {
    if (item->type == UserItemType::HeroSplinter) materials.splinterRarities.insert(item->rare);
    if (item->type != UserItemType::Hero) continue;
    // A second hero item rejects the pack even if it names the same hero, since only the presence
    // of an earlier one is tested.
    if (!materials.heroID.empty()) return std::nullopt;
    materials.heroID = item->tableID;
  }
  if (materials.heroID.empty() && materials.splinterRarities.empty()) return std::nullopt;
  return materials;
}

/// A hero asked for by name must be able to use the splinters even of its own pack; one from the formation need not.
bool Suits(const HeroMaterials& materials, const std::string& heroID, bool isAskedFor) {
  const bool hasHero = !materials.heroID.empty();
  if (hasHero && materials.heroID != heroID) return false;
  // A pack of rarity 3 splinters without a hero suits any hero of rarity 3. If it also holds the
  // hero itself, the rarity matters only when that hero was asked for.
  if (materials.splinterRarities.empty() || (hasHero && !isAskedFor)) return true;
  const Ptr<const HeroData> hero = HeroDataHandler::Instance().GetByKey(heroID);
  return hero && materials.splinterRarities.contains(hero->rare);
}

std::vector<Candidate> FindCandidates(std::string_view askedFor) {
  const std::vector<std::string> heroes =
      askedFor.empty() ? UserHeroData_Utility::GetGroupList(true, false) : std::vector{std::string(askedFor)};
  std::vector<Candidate> candidates;
  for (const Ptr<const ShopData> pack : ShopDataHandler::Instance().GetPurchasable(0)) {
    const std::optional<HeroMaterials> materials = MaterialsOf(*pack);
    if (!materials || GetGiftBagShow(pack->ID)) continue;
    for (const std::string& heroID : heroes) {
      if (!Suits(*materials, heroID, !askedFor.empty())) continue;
      const auto milestone = UserHeroData_Utility::GetNextMilestoneLevel(heroID, materials->items);
      // A level below 1 means the contents reach no milestone, so the pair is dropped.
      if (milestone.level >= 1) candidates.push_back({pack, heroID, milestone});
    }
  }
  return candidates;
}

}  // namespace

HeroPackOffer GetGiftBagID(std::string_view heroID) {
  std::vector<Candidate> candidates = FindCandidates(heroID);
  if (candidates.empty()) return {};

  const float spent = UserVipData_Utility::GetCumRecharge();
  // Copied, because erase_if below moves the elements while its predicate still reads this one.
  const Candidate closest = *std::ranges::min_element(
      candidates, {}, [&](const Candidate& candidate) { return std::abs(candidate.pack->OriginalPrice - spent); });
  Console::Debug("排序后推荐礼包ID：{}||英雄ID{}可升到：({}, {})", closest.pack->ID, closest.heroID,
                 closest.milestone.level, closest.milestone.rare);

  // With 20 spent and prices 5, 18, 18 and 30, the distances are 15, 2, 2 and 10, so both packs at
  // 18 stay. The closest one passes its own test, which leaves Pick something to choose from.
  std::erase_if(candidates,
                [&](const Candidate& other) { return other.pack->OriginalPrice != closest.pack->OriginalPrice; });
  const Candidate& chosen = Random::Pick(candidates);
  return {chosen.pack->ID, chosen.heroID};
}

}  // namespace UserGiftBagData_Utility
