// Collecting castle skins, and the skills that they lend.
#include "config/tables/castle/CastleSkinData.h"
#include "config/tables/profile/ItemData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/Entries.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "playerdata/save/UserData.h"

namespace UserCastleData_Utility {
namespace {

// An index outside the column gives an empty text. That covers -1, the star of a skin that is not
// active, so callers can pass a star unchecked.
std::string FieldAt(const std::vector<std::string>& column, int index) {
  const std::vector<std::string> fields = GetCastleSkinFieldList(column);
  return HasIndex(fields, index) ? fields[index] : "";
}

// A field that is missing or not a number counts as 0.
int NumberAt(const std::vector<std::string>& column, int index) {
  return TryParseInt(FieldAt(column, index)).value_or(0);
}

/// Activation is the step from star -1 to star 0.
void BuyNextStar(UserItemData& skin, Ptr<const CastleSkinData> row) {
  // The star is raised before the price is read, because the price stands at the index of the star
  // being reached: going from star 1 to 2 costs field 2 of StarUpNeed.
  skin.level = std::max(skin.level + 1, 0);
  skin.count -= GetCastleSkinNeed(row, skin.level);
  SaveData();
}

}  // namespace

// Flattens the cells into one list: "1,2" and "3|4" give 1, 2, 3, 4. If only a single run of
// digits comes out and `expectCount` is above 1, the run is cut into that many equal pieces:
// "102030" with 3 gives 10, 20, 30. A run that does not divide evenly is returned whole.
std::vector<std::string> GetCastleSkinFieldList(const std::vector<std::string>& source, int expectCount) {
  std::vector<std::string> fields;
  for (const std::string& cell : source) Append(fields, SplitAnyNonEmpty(cell, ",|;"));
  if (expectCount <= 1 || fields.size() != 1 || Count(fields[0]) % expectCount != 0 || !IsNumberText(fields[0]))
    return fields;

  // The width is at least 1, without which the loop below would not end: empty fields were
  // dropped, and a length that divides by `expectCount` is no shorter than it.
  const size_t width = fields[0].size() / expectCount;
  std::vector<std::string> pieces;
  for (size_t at = 0; at < fields[0].size(); at += width) pieces.push_back(fields[0].substr(at, width));
  return pieces;
}

// Digits only, so a sign or a decimal point fails.
bool IsNumberText(std::string_view value) { return value.find_first_not_of("0123456789") == value.npos; }

std::string NormalizeCastleSkinEntry(std::string_view entry) {
  std::string normal(entry);
  // Only the first blank turns into the separator, and only if there is no underscore yet: "Atk 5"
  // becomes "Atk_5".
  const size_t blank = normal.find(' ');
  if (blank != normal.npos && !Contains(entry, "_")) normal[blank] = '_';
  return normal;
}

// Accepts the id of the item itself or that of its table row. The result is the player's own item,
// and BuyNextStar changes it through this pointer.
ItemPtr GetCastleSkinItem(std::string_view skinID) {
  for (const ItemPtr& item : UserItemData_Utility::GetItems()) {
    if (item->type == UserItemType::CastleSkin && (item->uuid == skinID || item->tableID == skinID)) return item;
  }
  return nullptr;
}

int GetCastleSkinStar(std::string_view skinID) {
  const ItemPtr skin = GetCastleSkinItem(skinID);
  return skin ? skin->level : -1;
}

int GetCastleSkinCount(std::string_view skinID) {
  const ItemPtr skin = GetCastleSkinItem(skinID);
  return skin ? skin->count : 0;
}

bool IsCastleSkinActive(std::string_view skinID) { return !skinID.empty() && GetCastleSkinStar(skinID) >= 0; }
int GetCastleSkinNeed(Ptr<const CastleSkinData> data, int index) { return NumberAt(data->StarUpNeed, index); }

int GetCastleSkinMaxStar(Ptr<const CastleSkinData> data) {
  // Field 0 is the price of activation, so four fields allow three stars beyond star 0.
  return std::max(Count(GetCastleSkinFieldList(data->StarUpNeed)) - 1, 0);
}

bool CanActiveCastleSkin(Ptr<const CastleSkinData> data) {
  return data && !IsCastleSkinActive(data->ID) && GetCastleSkinCount(data->ID) >= GetCastleSkinNeed(data, 0);
}

bool CanUpCastleSkin(Ptr<const CastleSkinData> data) {
  if (!data) return false;
  const int star = GetCastleSkinStar(data->ID);
  return star >= 0 && star < GetCastleSkinMaxStar(data) &&
         GetCastleSkinCount(data->ID) >= GetCastleSkinNeed(data, star + 1);
}

bool HasCastleSkinRedPoint() {
  return std::ranges::any_of(CastleSkinDataHandler::Instance().GetDatas(),
                             [](const auto& skin) { return CanActiveCastleSkin(skin) || CanUpCastleSkin(skin); });
}

bool ActiveCastleSkin(std::string_view skinID) {
  const Ptr<const CastleSkinData> row = CastleSkinDataHandler::Instance().Get(skinID);
  const ItemPtr skin = GetCastleSkinItem(skinID);
  // The item is checked separately because, at a price of 0, CanActiveCastleSkin also accepts a
  // skin that the player does not own.
  if (!skin || !CanActiveCastleSkin(row)) return false;
  if (const auto kind = ItemDataHandler::Instance().GetByKey(UserItemType::CastleSkin)) skin->rare = kind->ShowRare;
  BuyNextStar(*skin, row);
  return true;
}

bool UpCastleSkin(std::string_view skinID) {
  const Ptr<const CastleSkinData> row = CastleSkinDataHandler::Instance().Get(skinID);
  if (!CanUpCastleSkin(row)) return false;
  // The item exists here: CanUpCastleSkin demands a star of at least 0, and a missing item has -1.
  BuyNextStar(*GetCastleSkinItem(skinID), row);
  return true;
}

// A skin gives the figure of its current star, not the sum of the stars below. Star 2 of "5,10,15"
// and star 0 of "20,30" make 15 + 20 = 35.
int GetCastleSkinHpAdd() {
  int total = 0;
  for (const auto& skin : CastleSkinDataHandler::Instance().GetDatas())
    total += NumberAt(skin->CastleHP, GetCastleSkinStar(skin->ID));
  return total;
}

void EnsureCastleSkinData() {
  std::vector<std::string>& slots = UserDoc().castle.skillSkinList;
  // Only ever lengthens the list, so skins already in their slots stay there.
  if (Count(slots) < kSkillSlotCount) slots.resize(kSkillSlotCount);
}

int GetCastleSkillUnlockLevel(int slotIndex) {
  const GameRuleData& levels = GameRule("CastleSkill");
  return ToInt(slotIndex == 0 ? levels.F1 : slotIndex == 1 ? levels.F2 : levels.F3);
}

bool IsCastleSkillSlotUnlock(int slotIndex) { return CastleHpLevel() >= GetCastleSkillUnlockLevel(slotIndex); }

void EquipCastleSkinSkill(int slotIndex, std::string_view skinID) {
  EnsureCastleSkinData();
  if (slotIndex < 0 || slotIndex >= kSkillSlotCount) return;
  if (!IsCastleSkillSlotUnlock(slotIndex) || !IsCastleSkinActive(skinID)) return;

  const std::string skin(skinID);  // The argument may be one of the slots.
  std::vector<std::string>& slots = EditUserDoc().castle.skillSkinList;
  // Keeps a skin in one slot at most: moving it from slot 0 to slot 2 empties slot 0. The skin
  // that was in slot 2 is replaced.
  std::ranges::replace(slots, skin, std::string());
  slots[slotIndex] = skin;
}

std::string GetCastleSkinEntry(std::string_view skinID) {
  const Ptr<const CastleSkinData> row = CastleSkinDataHandler::Instance().Get(skinID);
  // A skin that is not active yet shows the entry of star 0. An unknown id gives an empty text.
  return row ? NormalizeCastleSkinEntry(FieldAt(row->Rogue, std::max(GetCastleSkinStar(skinID), 0))) : "";
}

std::vector<std::string> GetCastleSkinEntryInGame() {
  const std::vector<std::string>& slots = UserDoc().castle.skillSkinList;
  std::vector<std::string> entries;
  for (int slot = 0; slot < Count(slots); ++slot) {
    // The lock is tested on each read, so a filled slot lends its skill only while the castle's
    // level suffices.
    if (!slots[slot].empty() && IsCastleSkillSlotUnlock(slot)) entries.push_back(GetCastleSkinEntry(slots[slot]));
  }
  std::erase(entries, "");
  return Entries::Merged(entries);
}

// Adds up the entries of one kind from the usable slots. The percent sign is dropped without
// scaling, so "5%" counts as 5 and not as 0.05.
float GetCastleSkinEntryValue(std::string_view key) {
  float total = 0;
  for (const std::string& entry : GetCastleSkinEntryInGame()) {
    if (BeforeFirst(entry, '_') == key)
      total += TryParseFloat(ReplaceAll(Entries::ValueText(entry), "%", "")).value_or(0);
  }
  return total;
}

std::string GetCastleSkinEntryInfoByEntry(std::string_view entry) {
  const std::string normal = NormalizeCastleSkinEntry(entry);
  return Contains(normal, "_") ? Entries::InWords(BeforeFirst(normal, '_'), Entries::ValueText(normal)) : "";
}

std::string GetCastleSkinEntryInfo(std::string_view skinID) {
  return GetCastleSkinEntryInfoByEntry(GetCastleSkinEntry(skinID));
}

}  // namespace UserCastleData_Utility
