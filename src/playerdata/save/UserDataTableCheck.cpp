/*
 * Repairs the live document in place where it does not fit the tables, so that the start-up work
 * which LoadData runs next reads what has already been checked. LoadData calls it after a save has
 * been taken from the store or begun anew, but not for the document of a login answer. Inventory
 * entries are moved rather than lost: they wait in a record of the save itself and return when the
 * tables have them again. Seats, slots, levels and counts are corrected outright, and their old
 * values go only to the warnings.
 */
#include "playerdata/save/UserDataTableCheck.h"

#include <algorithm>

#include "config/tables/castle/CastleHpLvData.h"
#include "config/tables/castle/CastleLvUpData.h"
#include "config/tables/castle/CastleSkinData.h"
#include "config/tables/gears/FunGearData.h"
#include "config/tables/lottery/StickerData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Console.h"
#include "engine/core/Math.h"
#include "playerdata/inventory/ItemIdentity.h"
#include "playerdata/save/SubDocument.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/StageProgress.h"

namespace UserDataTableCheck {
namespace {

/// Whether the tables have the row that an entry of this type is read with.
bool TablesHave(const UserItemData& item) {
  // An entry without an id can match no row, so it is set aside whatever its type.
  if (item.uuid.empty()) return false;
  if (IsHeroOrKing(item)) {
    const HeroDataHandler& heroes = HeroDataHandler::Instance();
    // A hero or king may name a second row in tableID; both must then exist, while an empty
    // tableID asks for nothing.
    return heroes.Find(item.uuid) && (item.tableID.empty() || heroes.Find(item.tableID));
  }
  if (item.type == UserItemType::FunGear) return FunGearDataHandler::Instance().Find(item.uuid) != nullptr;
  if (item.type == UserItemType::CastleSkin) return CastleSkinDataHandler::Instance().Find(item.uuid) != nullptr;
  if (item.type == UserItemType::Sticker) return StickerDataHandler::Instance().Find(item.uuid) != nullptr;
  // The remaining types pass unchecked; the uuid of a currency or a splinter, for instance, is not
  // a table id.
  return true;
}

std::string Describe(const UserItemData& item) { return fmt::format("{} \"{}\"", item.type, item.uuid); }

void PutBackWhatTheTablesKnowAgain(ItemList& items, ItemList& setAside) {
  std::erase_if(setAside, [&](const ItemPtr& item) {
    // The result decides whether the entry leaves the waiting list: a null one is dropped, and one
    // that the tables still lack stays.
    if (!item || !TablesHave(*item)) return !item;
    // If the inventory already holds the same item, the waiting one stays where it is, so that the
    // item does not stand there twice.
    if (FindItem(items, [&](const UserItemData& owned) { return IsSameItem(owned, *item); })) return false;
    Console::Warning("The save's {}, set aside as the tables lacked it, is back.", Describe(*item));
    items.push_back(item);
    return true;
  });
}

void SetAsideWhatTheTablesLack(ItemList& items, ItemList& setAside) {
  // Expects no null entries in the inventory. The entry moves over whole, so its count and level
  // are still there when it returns.
  std::erase_if(items, [&](const ItemPtr& item) {
    if (TablesHave(*item)) return false;
    Console::Warning("The save's {} is unknown to the tables, and is set aside until they know it.", Describe(*item));
    setAside.push_back(item);
    return true;
  });
}

// The record is made only once something is set aside.
void SetAsideUnknownItems(UserData& document) {
  const KVRecord record = FindUserKVData(kSetAsideKey);
  SetAsideItems setAside =
      record ? ParseSubDocument<SetAsideItems>(record->s).value_or(SetAsideItems{}) : SetAsideItems{};
  const std::string before = json::Stringify(setAside);
  PutBackWhatTheTablesKnowAgain(document.itemList, setAside.items);
  SetAsideWhatTheTablesLack(document.itemList, setAside.items);
  if (json::Stringify(setAside) != before) WriteSubDocument(kSetAsideKey, setAside);
}

// Neither value is an id. If the lock mark were looked up like one, a locked slot would be cleared
// and so become an open one.
bool IsOpenOrLocked(std::string_view slot) { return slot.empty() || slot == kLockedSlot; }

/// Empties a seat or slot that names what `known` does not find.
void EmptyUnknown(std::string& slot, std::string_view what, auto known) {
  if (IsOpenOrLocked(slot) || known(slot)) return;
  Console::Warning("The save names the {} \"{}\", which the tables lack; its place is emptied.", what, slot);
  slot.clear();
}

void EmptySeatsOfUnknownUnits(UserData& document) {
  const auto isHero = [](std::string_view id) { return HeroDataHandler::Instance().Find(id) != nullptr; };
  for (std::string& group : document.heroGroup.groups) {
    std::vector<std::string> seats = Split(group, '|');
    // An unknown seat is blanked, not removed, so that the others keep their places: "a|x|b"
    // without a hero "x" becomes "a||b".
    for (std::string& seat : seats) EmptyUnknown(seat, "hero", isHero);
    group = Join(seats, "|");
  }
  // Kings are looked up in the hero table too.
  EmptyUnknown(document.heroGroup.kingId, "king", isHero);
  const auto isGear = [](std::string_view id) { return FunGearDataHandler::Instance().Find(id) != nullptr; };
  for (std::string& slot : document.funGear.battleFunGears) EmptyUnknown(slot, "gear", isGear);
}

/// Takes the missing slots from a new game's list.
void FillSlots(std::vector<std::string>& slots, const std::vector<std::string>& fresh, std::string_view what) {
  // A longer list is left as it is. With 3 slots against 5 in a new game, the new game's fourth
  // and fifth are appended.
  if (slots.size() >= fresh.size()) return;
  Console::Warning("The save has {} of the {} {}; the others are as in a new game.", slots.size(), fresh.size(), what);
  slots.insert(slots.end(), fresh.begin() + static_cast<std::ptrdiff_t>(slots.size()), fresh.end());
}

template <class Handler>
void ClampLevel(int& level, const Handler& table, std::string_view what) {
  const auto& rows = table.GetDatas();
  // Without rows there are no bounds to take, so the level stays.
  if (rows.empty()) return;
  // The bounds are searched for, so the rows need not be sorted by level. With levels 1 to 30, a
  // stored 42 becomes 30 and a stored 0 becomes 1.
  const auto [lowest, highest] = std::ranges::minmax(rows, {}, [](const auto& row) { return row->Level; });
  const int clamped = Clamp(level, lowest->Level, highest->Level);
  if (clamped == level) return;
  Console::Warning("The save's {} level {} is beyond its table; it is now {}.", what, level, clamped);
  level = clamped;
}

/// Whether it was negative.
bool RaiseToZero(int& count, std::string_view what) {
  if (count >= 0) return false;
  Console::Warning("The save's {} is {}; it is now 0.", what, count);
  count = 0;
  return true;
}

// Counts values, not entries: a task whose count and claimed targets are both negative adds 2. It
// runs after the inventory has been sorted out, so entries just put back are covered as well.
int RaiseNegativeCounts(UserData& document) {
  int raised = 0;
  for (const ItemPtr& item : document.itemList) raised += RaiseToZero(item->count, "count of " + Describe(*item));
  for (const std::shared_ptr<UserTaskData>& task : document.taskList) {
    raised += RaiseToZero(task->count, fmt::format("count of the task \"{}\"", task->id));
    raised += RaiseToZero(task->getIndex, fmt::format("claimed targets of the task \"{}\"", task->id));
  }
  return raised;
}

}  // namespace

// Needs the live document to be in place. A result above 0 makes LoadData note that values were
// reset, for the notice to the player; the other repairs do not count towards it.
int Check(const UserData& fresh) {
  UserData& document = UserDoc();
  const std::string before = UserDataToJson(document);
  SetAsideUnknownItems(document);
  EmptySeatsOfUnknownUnits(document);
  FillSlots(document.funGear.battleFunGears, fresh.funGear.battleFunGears, "gear slots");
  FillSlots(document.castle.skillSkinList, fresh.castle.skillSkinList, "castle skill slots");
  ClampLevel(document.castle.hpLevel, CastleHpLvDataHandler::Instance(), "wall");
  ClampLevel(document.castle.level, CastleLvUpDataHandler::Instance(), "castle");
  const int raised = RaiseNegativeCounts(document);
  UserStageData_Utility::CheckChosenStages();
  // Comparing the whole text catches a change by whichever step made it, the chosen stages
  // included, and leaves an unchanged save unmarked.
  if (UserDataToJson(document) != before) SaveData();
  return raised;
}

}  // namespace UserDataTableCheck
