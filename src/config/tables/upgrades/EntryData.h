#pragma once

#include <variant>

#include "config/tables/TableHandler.h"

/// A kind of stat modifier. Modifiers travel as entry strings:
/// "Atk_120" is a value, "Atk_20%" a percentage, "Hp_10_2" several values;
/// "AddSkill_Fire_2" has a name, and merges only with entries of the same id and name;
/// "Atk=10002_5" applies to one hero; "Atk_5|x:Wall" is restricted to a target.
struct EntryData {
  std::string ID;
  std::string ShowName;    ///< Shown where the text tables have no name for it.
  std::string Detail;      ///< A description with [F1] for the value.
  bool IsCombine = false;  ///< Whether entries of this id add up when a list is merged.

  JSON_FIELDS(ID, ShowName, Detail, IsCombine)
};

class EntryDataHandler : public TableHandler<EntryData> {
 public:
  EntryDataHandler() : TableHandler("EntryData") {}
  static EntryDataHandler& Instance();

  using Entries = std::vector<std::string>;
  using Field = std::variant<std::string, double>;

  /// The entry's id and then its fields, as numbers where they are numbers; a percentage becomes a fraction.
  std::vector<Field> EntryStr_Transition(std::string_view key) const;
  std::string EntryToInfo(std::string_view entry) const;
  /// Whether the entry acts on the battle as a whole rather than on a unit.
  bool IsSpBasicEntry(std::string_view entryID) const;

  /// Adds up the entries of each combining id. With `calBase`, percentages are then applied to the sums.
  Entries EntryList_Merge(const Entries& newList, bool calBase = true) const;
  std::string Str_Add(std::string_view a, std::string_view b) const;
  std::string Per_Add(std::string_view a, std::string_view b) const;
  double PerX(double a, std::string_view b) const;

  Entries GetMatchEntry(const Entries& entrys, std::string_view matchTargetId, bool inlcludeNoTarget) const;
  /// The first entry of that id (and hero), or empty text.
  std::string GetEntryByKey(const Entries& entrys, std::string_view id) const;
  std::string GetEntryByKeyAndHeroID(const Entries& entrys, std::string_view id, std::string_view heroID) const;
  /// The first value of the first entry of that id, or 0.
  float GetEntryValueByKey_F1(const Entries& entrys, std::string_view id) const;

  /// The entries that apply to that hero, unbound. Also removes the army-wide entries from `entrys` itself.
  Entries GetEntryConverByHeroID(Entries& entrys, std::string_view heroID) const;
  Entries GetEntryByIdAndHeroID(Entries& entrys, std::string_view entryID, std::string_view heroID) const;
};
