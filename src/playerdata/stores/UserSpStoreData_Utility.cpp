/*
 * Fills six slot records by weighted random choice among the items the player can currently use.
 * CreatStoreList empties the slots and then calls AddOneStoreItem once per slot with the same
 * record handles, so each call sees what the earlier ones stocked. Item uses and rerolls are marks
 * in one list of kSpecialStore, which the daily reset clears before it rolls.
 */
#include "playerdata/stores/UserSpStoreData_Utility.h"

#include "config/tables/shop/StoreData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "kernel/WeightRandom.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"

namespace UserSpStoreData_Utility {
namespace {

constexpr int kSlotCount = 6;
constexpr std::string_view kSlotPrefix = "StoreSpItem_";
constexpr std::string_view kGemRollMark = "SpStoreRollGemLimit";
constexpr std::string_view kVideoRollMark = "SpStoreRollAdLimit";

/// A slot whose item has left the table since it was stocked counts as empty.
bool IsFilled(const KVRecord& slot) { return !slot->s.empty() && StoreDataHandler::Instance().Get(slot->s); }

int DisplayOrder(const KVRecord& slot) {
  const Ptr<const StoreData> item = StoreDataHandler::Instance().Get(slot->s);
  return item ? item->Array : 0;
}

bool HasUseLeft(const StoreData& item) {
  // NextUse answers Buy without regard to purchases made, so they are checked separately. An item
  // with a purchase limit of 2, bought twice and without free or ad uses left, is not offered.
  return kSpecialStore.NextUse(item) < StoreItemState::Buy ||
         kSpecialStore.CountUses(item.ID, StoreUse::Buy) < item.BuyLimit;
}

/// The store sells further copies of heroes and gears, never the first.
bool WouldBeFirstCopy(const StoreData& item) {
  if (item.Type != UserItemType::Hero && item.Type != UserItemType::FunGear) return false;
  const std::vector<std::string> key = Split(item.Reward, '_');
  // The second part of the reward key is the id looked up in the inventory. A key without one
  // cannot be checked, so the item is kept out.
  return key.size() < 2 || !UserItemData_Utility::GetItem(key[1]);
}

StoreDataHandler::Rows ItemsOnOffer() {
  StoreDataHandler::Rows items = StoreDataHandler::Instance().FilterStoreDataListById(kSpecialStore.idPrefix);
  std::erase_if(items, [](Ptr<const StoreData> item) {
    return item->Weight < 1 || UserDoc().userExpLevel.level < item->UnlockLv || !HasUseLeft(*item) ||
           WouldBeFirstCopy(*item);
  });
  return items;
}

void Stock(UserKVData& slot, const StoreData& item) {
  slot.s = item.ID;
  if (!Contains(item.Reward, UserItemType::CoinLevel)) return;
  // The amount follows the current stage, and must not change while it is on the shelf.
  if (const ItemPtr coins = UserItemData_Utility::CreatUserItemDataByKey(item.Reward)) {
    // The slot keeps the amount as type and count, joined by an underscore. If no item can be made
    // from the key, the slot still holds the id but no fixed amount.
    slot.list.push_back(fmt::format("{}_{}", coins->type, coins->count));
  }
}

}  // namespace

void SetGemRollTime() { kSpecialStore.AddMark(kGemRollMark); }
int GetGemRollTime() { return kSpecialStore.CountMarks(kGemRollMark); }
void SetVideoRollTime() { kSpecialStore.AddMark(kVideoRollMark); }
int GetVideoRollTime() { return kSpecialStore.CountMarks(kVideoRollMark); }

std::vector<KVRecord> ShopItemList() {
  std::vector<KVRecord> slots;
  for (int slot = 0; slot < kSlotCount; ++slot) slots.push_back(GetUserKVData(fmt::format("{}{}", kSlotPrefix, slot)));
  // A full shelf is sorted by the table's order. Otherwise filled slots come first and keep their
  // slot order, with the empty ones behind. A position in the result is therefore not the slot's
  // number; use the record's key to identify it.
  if (std::ranges::all_of(slots, IsFilled)) {
    std::ranges::stable_sort(slots, {}, DisplayOrder);
  } else {
    std::ranges::stable_partition(slots, IsFilled);
  }
  return slots;
}

int GetCanBuyCount() { return static_cast<int>(std::ranges::count_if(ShopItemList(), IsFilled)); }

bool IsHaveShopData() { return GetCanBuyCount() > 0; }

int CanReRollCount() { return Count(ItemsOnOffer()); }

void CreatStoreList() {
  const std::vector<KVRecord> slots = ShopItemList();
  // Slots must be emptied first: AddOneStoreItem fills only empty ones and passes over ids that a
  // slot still holds.
  for (const KVRecord& slot : slots) ClearUserKVData(slot->key);
  // Cooldowns are records named by this prefix and the item id, so finding them by prefix also
  // catches those of items no longer on the shelf.
  for (const KVRecord& cooldown : UserKVDataStartingWith(kSpecialStore.itemCooldownPrefix)) {
    RemovetUserKVData(cooldown->key);
  }
  for (int slot = 0; slot < kSlotCount; ++slot) AddOneStoreItem(slots);
}

void AddOneStoreItem(const std::vector<KVRecord>& slots) {
  WeightRandom<Ptr<const StoreData>> candidates;
  for (const Ptr<const StoreData> item : ItemsOnOffer()) {
    // Leaving out ids already in a slot keeps the shelf free of duplicates. With fewer candidates
    // than slots, the remaining slots stay empty.
    if (std::ranges::count(slots, item->ID, &UserKVData::s) == 0) candidates.Add(item, item->Weight);
  }
  const auto emptySlot = std::ranges::find_if_not(slots, IsFilled);
  if (candidates.IsEmpty() || emptySlot == slots.end()) return;
  Stock(**emptySlot, *candidates.GetRandom());
  SaveData();
}

void DayReSetReward() {
  // The marks must go before the roll. ItemsOnOffer leaves out items without uses, so yesterday's
  // counts would otherwise still keep items off the new shelf.
  kSpecialStore.ClearMarks();
  CreatStoreList();
}

}  // namespace UserSpStoreData_Utility
