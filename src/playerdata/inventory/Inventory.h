// The inventory: one entry per uuid for every currency, hero, king, gear, skin and sticker the player owns.
// Lookups return the live entry (or null); whatever changes the inventory also saves.
#pragma once

#include <string>
#include <string_view>

#include "playerdata/save/UserItemData.h"

namespace UserItemData_Utility {

/// The live list. It grows while items are granted: walk it by index.
ItemList& GetItems();
ItemPtr GetItem(std::string_view uuid);
ItemPtr GetHeroById(std::string_view heroId);
int GetItemCount(std::string_view uuid);
ItemList GetItemsByType(std::string_view type);

/// Splinters are kept per rarity; these find the pile that serves the given hero or king.
ItemPtr GetSplinterItemById(std::string_view heroID);
int GetSplinterItemCountById(std::string_view heroID);
ItemPtr GetSplinterKingItemById(std::string_view kingID);
int GetSplinterKingItemCountById(std::string_view kingID);
int GetFragmentKingItemCountById(std::string_view kingID);
ItemPtr GetStickerItemById(std::string_view stickerID);

/// The one way in for rewards of every kind. A record of something not yet owned becomes the inventory entry itself
/// (a first hero then reads count 0, as heroes count spare copies), so never grant the same records twice.
void AddUserItemData(ItemList items);
/// Seats a new hero or king in the first open seat of its kind.
void GetNewHeroAutoEquie(const ItemPtr& item);
/// Takes the rarity of every owned gear from the table again. Does not save.
void RefreshDataFunGearRare();
/// Gives a castle skin the rarity and level of one that is owned but not activated.
void MarkSkinInactive(UserItemData& skin);

/// Spends without checking the balance, and returns what is left. `pos` names the place of a gem spend for analytics.
int ReduceUserItemCount(std::string_view uuid, int count, std::string_view pos = {});
void RemoveUserItem(std::string_view uuid);
/// Stores an entry that the caller has changed; an emptied one leaves the inventory unless it is a lasting possession.
void UpdateUserItem(ItemPtr item);

/// Ten random characters of the Base32 alphabet.
std::string GenerateShortUUID();

}  // namespace UserItemData_Utility
