/*
 * Looks up, spends, replaces and removes entries of the save's item list. Lookups hand out
 * pointers to the entries themselves, so writing through one changes the inventory but saves
 * nothing. ReduceUserItemCount is the usual path for spending: it lowers the count, reports it,
 * drops an entry that means nothing at 0, and ends in FinishChange, which saves before updating
 * the energy reminder.
 */
#include "playerdata/inventory/Inventory.h"

#include "config/tables/units/HeroData.h"
#include "engine/core/List.h"
#include "engine/net/Cipher.h"
#include "playerdata/inventory/ItemIdentity.h"
#include "playerdata/save/KeyIndex.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stores/UserPiggyBank_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "playerdata/time/Reminders.h"
#include "services/analytics/TrackSdkUtility.h"

namespace UserItemData_Utility {
namespace {

int CountOrZero(const ItemPtr& item) { return item ? item->count : 0; }

// Splinters are matched by rarity, not by unit, so all units of one rarity draw on the same entry.
ItemPtr SplintersFor(std::string_view unitId, std::string_view splinterType) {
  const Ptr<const HeroData> unit = HeroDataHandler::Instance().Get(unitId);
  if (!unit) return nullptr;
  return FindItem(GetItems(),
                  [&](const UserItemData& item) { return item.type == splinterType && item.rare == unit->rare; });
}

/// Whether the entry means something at count 0.
bool StaysWhenSpent(const UserItemData& item) {
  // A hero's or king's count holds only spare copies, so at 0 the unit is still owned.
  return IsHeroOrKing(item) || item.type == UserItemType::Energy || item.type == UserItemType::CastleSkin;
}

// Spent gems also feed the piggy bank and analytics, coins only a task; other types report
// nothing.
void ReportSpending(const UserItemData& item, int count, std::string_view pos) {
  if (item.type == UserItemType::Gem) {
    UserPiggyBank_Utility::SetAddDiamond(count);
    UserTaskData_Utility::AddTaskTrackingID("UseGem", count);
    TrackSdkUtility::diamond_change("reduce", count, pos);
  } else if (item.type == UserItemType::Coin) {
    UserTaskData_Utility::AddTaskTrackingID("UseCoin", count);
  }
}

void FinishChange(const UserItemData& item) {
  SaveData();
  if (item.type == UserItemType::Energy) CommonData_Utility::AppPushMessageEnergy();
}

}  // namespace

ItemList& GetItems() { return UserDoc().itemList; }

ItemPtr GetItem(std::string_view uuid) {
  static KeyIndex<UserItemData, &UserItemData::uuid> index;
  return index.Find(GetItems(), uuid);
}

ItemPtr GetHeroById(std::string_view heroId) { return GetItem(heroId); }

int GetItemCount(std::string_view uuid) { return CountOrZero(GetItem(uuid)); }

ItemList GetItemsByType(std::string_view type) {
  ItemList items;
  std::ranges::copy_if(GetItems(), std::back_inserter(items), [&](const ItemPtr& item) { return item->type == type; });
  return items;
}

ItemPtr GetSplinterItemById(std::string_view heroID) { return SplintersFor(heroID, UserItemType::HeroSplinter); }

int GetSplinterItemCountById(std::string_view heroID) { return CountOrZero(GetSplinterItemById(heroID)); }

ItemPtr GetSplinterKingItemById(std::string_view kingID) { return SplintersFor(kingID, UserItemType::KingSplinter); }

int GetSplinterKingItemCountById(std::string_view kingID) { return CountOrZero(GetSplinterKingItemById(kingID)); }

int GetFragmentKingItemCountById(std::string_view kingID) {
  // Unlike splinters, fragments belong to one king, whose ID is part of the entry's key.
  return GetItemCount(fmt::format("{}_{}", UserItemType::Kingfragment, kingID));
}

ItemPtr GetStickerItemById(std::string_view stickerID) {
  // Without this, an empty ID would match a sticker whose uuid or tableID is empty.
  if (stickerID.empty()) return nullptr;
  return FindItem(GetItems(), [&](const UserItemData& item) {
    return (item.uuid == stickerID || item.tableID == stickerID) && item.type == UserItemType::Sticker;
  });
}

int ReduceUserItemCount(std::string_view uuid, int count, std::string_view pos) {
  const ItemPtr item = GetItem(uuid);
  if (!item) return 0;

  // Subtracting in 64 bits avoids overflow, and overspending stops at 0.
  item->count = std::max(0, Saturate(int64_t{item->count} - count));
  ReportSpending(*item, count, pos);
  // The entry leaves the list here, but the local pointer is still read for the final steps and
  // the result.
  if (item->count == 0 && !StaysWhenSpent(*item)) RemoveFirst(GetItems(), item);
  FinishChange(*item);
  return item->count;
}

void RemoveUserItem(std::string_view uuid) {
  if (const ItemPtr item = GetItem(uuid)) RemoveFirst(EditUserDoc().itemList, item);
}

// Swaps in the entry with the same uuid, and does nothing if none is owned. The item must not be
// null.
void UpdateUserItem(ItemPtr item) {
  const ItemPtr previous = GetItem(item->uuid);
  if (!previous) return;

  std::ranges::replace(GetItems(), previous, item);
  if (previous->count < 1) {
    previous->count = 0;
    // Takes effect when the caller passes the listed object itself, edited in place; after
    // swapping in a different object, the previous one is already out of the list. Gears stay even
    // at 0.
    if (!StaysWhenSpent(*previous) && previous->type != UserItemType::FunGear) RemoveFirst(GetItems(), previous);
  }
  FinishChange(*item);
}

// Ten characters from an alphabet of 32 give 2^50 possible IDs; the result is not compared with
// existing entries.
std::string GenerateShortUUID() { return SecureRandomText(10, "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567"); }

}  // namespace UserItemData_Utility
