// The granting half of Inventory.h.
#include "config/tables/gears/FunGearData.h"
#include "config/tables/profile/ItemData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/HeroType.h"
#include "engine/core/List.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/ItemIdentity.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/progression/UserHeadData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "playerdata/time/Reminders.h"
#include "services/analytics/TrackSdkUtility.h"

namespace UserItemData_Utility {
namespace {

using UserTaskData_Utility::AddTaskTrackingID;

/// Once the first battle slot is in use, each new gear opens the next slot and takes it.
void SlotNewGear(const std::string& gearId) {
  std::vector<std::string>& slots = UserDoc().funGear.battleFunGears;
  // The locked test comes first, so front() is never called on an empty list.
  const int locked = IndexOf(slots, kLockedSlot);
  if (locked >= 0 && !slots.front().empty()) slots[locked] = gearId;
}

// A hero missing from the table still counts for "GetHero", but for no rarity task.
void CountNewHero(const std::string& heroId) {
  AddTaskTrackingID("GetHero", 1);
  const Ptr<const HeroData> hero = HeroDataHandler::Instance().Get(heroId);
  if (!hero) return;
  if (hero->rare == 2) AddTaskTrackingID("GetBlueClass", 1);
  if (hero->rare == 3) AddTaskTrackingID("GetYellowClass", 1);
  if (hero->rare == 4) AddTaskTrackingID("GetOrangeClass", 1);
}

// Runs only for an item that matches no owned entry, so slotting, hero counting and seating happen
// once per new entry, not for further copies.
void AddNewEntry(const ItemPtr& item) {
  if (item->type == UserItemType::FunGear) SlotNewGear(item->uuid);
  if (item->type == UserItemType::Hero) CountNewHero(item->tableID);
  if (item->type == UserItemType::CastleSkin) MarkSkinInactive(*item);
  GetItems().push_back(item);

  if (!IsHeroOrKing(*item)) return;
  // Three copies of a new hero are stored as 2 spares; a count of 0 or 1 is stored as 0.
  item->count = std::max(item->count, 1) - 1;  // The first copy is the unit itself.
  GetNewHeroAutoEquie(item);
  UserHeadData_Utility::AddHaveHead("Head" + item->tableID);
  if (item->type == UserItemType::King) UserDailyBuffData_Utility::SetKingBuffHeroData();
}

// A match only gains the count, and the granted object is not stored. Otherwise the object itself
// joins the list, so later changes through the caller's pointer change the inventory.
void Store(const ItemPtr& item) {
  if (const ItemPtr entry = FindItem(GetItems(), [&](const UserItemData& owned) { return IsSameItem(owned, *item); })) {
    entry->count = SaturatingAdd(entry->count, item->count);
  } else {
    AddNewEntry(item);
  }
}

// Cards and experience take effect at once and never become inventory entries; everything else
// goes through Store before its tasks are counted.
void Grant(const ItemPtr& item) {
  const std::string& type = item->type;
  if (type == UserItemType::VIPCard) return UserVipData_Utility::VipCardDeal(item);
  if (type == UserItemType::SVIPCard) return UserVipData_Utility::SVipCardDeal(item);

  // Read before Store, which can lower the count of a new hero or king.
  const int count = item->count;
  if (type == UserItemType::Exp) {
    UserDoc().userExpLevel.exp = SaturatingAdd(UserDoc().userExpLevel.exp, count);
    return;
  }
  Store(item);
  if (type == UserItemType::Head) UserHeadData_Utility::AddHaveHead(item->tableID);
  if (type == UserItemType::HeadFrame) UserHeadData_Utility::AddHaveHeadBox(item->tableID);
  if (type == UserItemType::Coin) AddTaskTrackingID("GetCoin", count);
  if (type == UserItemType::Gem) {
    AddTaskTrackingID("GetGem", count);
    TrackSdkUtility::diamond_change("add", count);
  }
}

bool HoldsType(const ItemList& items, std::string_view type) {
  return FindItem(items, [&](const UserItemData& item) { return item.type == type; }) != nullptr;
}

}  // namespace

// Grants the whole batch and then saves once. Null items are skipped while granting. Gear rarity
// is refreshed before the save so that it is stored too, and the energy reminder is updated
// afterwards from the new total.
void AddUserItemData(ItemList items) {
  for (const ItemPtr& item : items) {
    if (item) Grant(item);
  }
  if (HoldsType(items, UserItemType::FunGear)) RefreshDataFunGearRare();
  SaveData();
  if (HoldsType(items, UserItemType::Energy)) CommonData_Utility::AppPushMessageEnergy();
}

void GetNewHeroAutoEquie(const ItemPtr& item) {
  const Ptr<const HeroData> unit = HeroDataHandler::Instance().Get(item->uuid);
  if (!unit) return;

  std::vector<std::string> seats = UserHeroData_Utility::GetGroupList(false, false);
  // Seat 0 takes only a king and the other seats only units. The first empty seat that fits is
  // used; if there is none, the group is saved unchanged.
  for (size_t seat = 0; seat < seats.size(); ++seat) {
    if (!seats[seat].empty() || unit->Type != (seat == 0 ? HeroType::King : HeroType::Unit)) continue;
    seats[seat] = item->uuid;
    break;
  }
  UserHeroData_Utility::SaveNewGroup(seats);
}

void RefreshDataFunGearRare() {
  for (const ItemPtr& item : GetItemsByType(UserItemType::FunGear)) {
    // The table's rarity overwrites the stored one, and a gear without a row keeps what it has.
    // The temporary list points to the inventory's own entries, so the change reaches the save
    // data.
    if (const Ptr<const FunGearData> gear = FunGearDataHandler::Instance().Get(item->uuid)) item->rare = gear->rare;
  }
}

void MarkSkinInactive(UserItemData& skin) {
  const Ptr<const ItemData> row = ItemDataHandler::Instance().GetByKey(UserItemType::CastleSkin);
  skin.rare = row ? row->ShowRare : 0;
  // Level -1 is the inactive mark.
  skin.level = -1;
}

}  // namespace UserItemData_Utility
