// The red dots of the hero screen, and those that go out once seen.
#include "config/tables/castle/CastleHpLvData.h"
#include "config/tables/castle/CastleLvUpData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/units/KingLvUpData.h"
#include "config/tables/units/KingRareData.h"
#include "config/vocabulary/KVkeyType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/HeroGrowth.h"
#include "playerdata/progression/SeenRedDots.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"

namespace UserHeroData_Utility {
namespace {

// Both questions are needed for kings, whose level check does not include a possible rise.
bool CanAnyGrow(const std::vector<std::string>& ids) {
  return std::ranges::any_of(ids, [](const std::string& id) { return IsCanStarUp(id) || IsCanLevelUp(id); });
}

// The king's id is the second field of the fragment's id, which therefore must contain an
// underscore. A king at the top level of the cost table needs no more cards, and one that is not
// owned is priced as rarity 1.
bool MakesAKingCard(const ItemPtr& fragments) {
  const std::string kingId = Split(fragments->uuid, '_').at(1);
  const Ptr<const HeroData> row = HeroDataHandler::Instance().Get(kingId);
  const ItemPtr king = UserItemData_Utility::GetItem(kingId);
  if (!row || (king && king->level >= KingLvUpDataHandler::Instance().GetMaxLevel())) return false;
  return fragments->count >= KingRareDataHandler::Instance().NeedKingFragment(king ? king->rare : 1, row->rare);
}

}  // namespace

bool IsShowHeroPageHeroRedPoint() { return CanAnyGrow(GetUnlockHeroList()); }
bool IsShowHeroPageKingRedPoint() { return CanAnyGrow(UserKingData_Utility::GetUnlockKingList()); }

bool IsShowHeroPageStorageRedPoint() {
  return std::ranges::any_of(UserItemData_Utility::GetItemsByType(UserItemType::Kingfragment), MakesAKingCard);
}

// The castle can rise only when its wall has reached the highest level that the present castle
// level allows, and the price is that of the present level.
bool IsShowCastleLvUpBtnRedPoin() {
  const UserCastleData& castle = UserDoc().castle;
  const CastleLvUpDataHandler& levels = CastleLvUpDataHandler::Instance();
  const auto level = levels.GetByLevel(castle.level);
  // The top castle level has a price too, but nothing to rise to.
  const bool hasNext = levels.Find("Level" + ToText(castle.level + 1)) != nullptr;
  return level && hasNext && castle.hpLevel >= level->HpLevelMax &&
         UserItemData_Utility::GetItemCount(UserItemType::CastleStone) >= level->BreakOutNeedCard;
}

// Needs a wall below the limit at which IsShowCastleLvUpBtnRedPoin starts, so for one state of the
// castle the two dots are never lit together.
bool IsShowCastleUpHpBtnRedPoin() {
  const UserCastleData& castle = UserDoc().castle;
  const auto level = CastleLvUpDataHandler::Instance().GetByLevel(castle.level);
  const auto wall = CastleHpLvDataHandler::Instance().GetByLevel(castle.hpLevel);
  return level && wall && castle.hpLevel < level->HpLevelMax &&
         UserItemData_Utility::GetItemCount(UserItemType::WallStone) >= wall->BreakOutNeedCard;
}

bool IsShowHeroBtnRedPoin() {
  return IsShowHeroPageHeroRedPoint() || IsShowHeroPageKingRedPoint() || IsShowHeroPageStorageRedPoint() ||
         IsShowCastleLvUpBtnRedPoin() || IsShowCastleUpHpBtnRedPoin();
}

}  // namespace UserHeroData_Utility

namespace UserDailyBuffData_Utility {

constexpr char kSeenGrowthKey[] = "HeroLevelUpOrStarUp_Closed";

// Lists each chance as text, such as "7:LevelUp" for hero 7. A hero that can rise gets both forms,
// because IsCanLevelUp is true for it as well.
std::vector<std::string> BuildHeroLevelUpOrStarUpList() {
  std::vector<std::string> possibilities;
  for (const std::string& id : UserHeroData_Utility::GetUnlockHeroList()) {
    if (UserHeroData_Utility::IsCanLevelUp(id)) possibilities.push_back(id + ":LevelUp");
    if (UserHeroData_Utility::IsCanStarUp(id)) possibilities.push_back(id + ":StarUp");
  }
  return possibilities;
}

// Lit as soon as one chance is missing from the seen list. If "7:LevelUp" was seen and "7:StarUp"
// is new, the dot comes back, whereas spending materials alone does not light it.
bool GetIsShowHeroLevelUpOrStarUpRedPos() {
  return std::ranges::any_of(BuildHeroLevelUpOrStarUpList(), [](const std::string& possibility) {
    return !Contains(GetUserKVData(kSeenGrowthKey)->list, possibility);
  });
}

// Replaces the list instead of adding to it. A chance that has gone by the time of this call is
// forgotten, and lights the dot again when it returns.
void SetHeroLevelUpOrStarUpRedPos() { EditUserKVData(kSeenGrowthKey)->list = BuildHeroLevelUpOrStarUpList(); }

bool GetRedPosClick(std::string_view positionKey) {
  return Contains(GetUserKVData(KVkeyType::RedPosClick)->list, positionKey);
}

void SetRedPosClick(std::string_view positionKey) {
  // AddUnique reports whether the key was new, so repeated clicks on one position do not save
  // again.
  if (AddUnique(GetUserKVData(KVkeyType::RedPosClick)->list, positionKey)) SaveData();
}

// After this GetRedPosClick is false for every position until it is clicked again.
void SetClearRedPosClick() { EditUserKVData(KVkeyType::RedPosClick)->list.clear(); }

}  // namespace UserDailyBuffData_Utility
