/*
 * Keeps the badges in two ways. Heroes, kings and gears are ids in the `list` of a key-value
 * record, while a sticker carries its mark in the `data` of its own inventory entry. The set and
 * clear calls share one helper per way, which saves only if something changed.
 */
#include "playerdata/inventory/NewMarkers.h"

#include "config/vocabulary/KVkeyType.h"
#include "engine/core/List.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/ItemIdentity.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"

namespace UserItemData_Utility {
namespace {

constexpr std::string_view kNewGearsKey = "NewGearID";

void SetListedAsNew(std::string_view key, std::string_view id, bool isNew) {
  std::vector<std::string>& ids = GetUserKVData(key)->list;
  // The edit itself tells whether the list changed, so adding a listed id or clearing an absent
  // one does not save.
  if (isNew ? AddUnique(ids, id) : RemoveFirst(ids, id)) SaveData();
}

void SetStickerMark(std::string_view id, std::string_view mark) {
  const ItemPtr sticker = GetStickerItemById(id);
  // A sticker that is not owned has no entry to hold a mark, so the call does nothing.
  if (!sticker || sticker->data == mark) return;
  sticker->data = mark;
  SaveData();
}

bool IsNewSticker(const UserItemData& item) {
  return item.type == UserItemType::Sticker && item.data == kNewStickerMark;
}

}  // namespace

void SetAddNewHeroID(std::string_view id) { SetListedAsNew(KVkeyType::NewHeroID, id, true); }
void SetClearNewHeroID(std::string_view id) { SetListedAsNew(KVkeyType::NewHeroID, id, false); }
bool GetNewHeroID(std::string_view id) { return Contains(GetUserKVData(KVkeyType::NewHeroID)->list, id); }

void SetAddNewGearID(std::string_view id) { SetListedAsNew(kNewGearsKey, id, true); }
void SetClearNewGearID(std::string_view id) { SetListedAsNew(kNewGearsKey, id, false); }
bool GetNewGearID(std::string_view id) { return Contains(GetUserKVData(kNewGearsKey)->list, id); }

void SetAddNewStickerID(std::string_view id) { SetStickerMark(id, kNewStickerMark); }
void SetClearNewStickerID(std::string_view id) { SetStickerMark(id, ""); }

bool GetNewStickerID(std::string_view id) {
  const ItemPtr sticker = GetStickerItemById(id);
  return sticker && IsNewSticker(*sticker);
}

bool HasNewSticker() { return FindItem(GetItems(), IsNewSticker) != nullptr; }

}  // namespace UserItemData_Utility
