/*
 * Works on entries, which are strings of fields joined by underscores, with the id in front, such
 * as "Atk_20" or "Atk_5%". It parses them, adds up those that share a key, finds them by id or
 * hero, and turns hero-bound entries into plain ones. Merging collects plain values and percents
 * apart and joins them only at the end, with the table's IsCombine flag deciding which values may
 * be summed. Two of the hero lookups also remove entries from the list that the caller passes in.
 */
#include "config/tables/upgrades/EntryData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"
#include "kernel/Debuger.h"
#include "kernel/MyMath.h"

namespace {

using Entries = EntryDataHandler::Entries;

bool IsPercent(std::string_view text) { return Contains(text, "%"); }
// Gives 20 for "20%", not 0.2; callers divide by 100 where they need a fraction.
double PercentOf(std::string_view text) { return MyMath::DoubleParse(BeforeFirst(text, '%')); }
std::string_view EntryId(std::string_view entry) { return BeforeFirst(entry, '_'); }

/// Everything behind the first field.
std::string_view EntryRest(std::string_view entry) { return AfterFirst(entry, '_'); }
std::string_view SecondField(std::string_view entry) { return EntryId(EntryRest(entry)); }

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return Contains(text, word); });
}

// Looks for these words anywhere in the entry, not just as its whole id, so "AllHeroAtk_5" counts
// too.
bool IsArmyWide(std::string_view entry) {
  return ContainsAny(entry, {"AllHero", "ReduceCostCoins", "ProductionSpeed", "AddSkill", "Advantage"});
}

/// An entry cut into what it merges under (its id, and its name if it has one) and its values.
struct KeyedEntry {
  // "Atk_20" gives the key "Atk" and the values "20"; "Atk_Boss_20" gives "Atk_Boss" and "20". A
  // second field that is a number or a percent is a value, not a name. `values` is a view into the
  // entry, which must outlive this object.
  explicit KeyedEntry(std::string_view entry) : key(EntryId(entry)), values(EntryRest(entry)) {
    const std::string_view second = EntryId(values);
    if (second.empty() || IsPercent(second) || TryParseDouble(second)) return;
    key.append("_").append(second);
    values = EntryRest(values);
  }

  std::string key;
  std::string_view values;
};

/// One run of EntryList_Merge.
class EntryMerge {
 public:
  explicit EntryMerge(const EntryDataHandler& entryTable) : table(entryTable) {}

  void AddValue(const std::string& entry) {
    const auto row = table.Get(EntryId(entry));
    // An entry without a row, or whose row forbids combining, passes through unchanged, duplicates
    // included.
    if (!row || !row->IsCombine) return merged.push_back(entry);

    const KeyedEntry keyed(entry);
    // Must be asked before the next line, which creates the key.
    const bool isFirst = !values.contains(keyed.key);
    std::string& sum = values[keyed.key];
    sum = isFirst ? std::string(keyed.values) : table.Str_Add(sum, keyed.values);
  }

  void AddPercent(const std::string& entry) {
    const KeyedEntry keyed(entry);
    percents[keyed.key] += PercentOf(EntryId(keyed.values));
    const auto row = table.Get(EntryId(entry));
    if (row && !row->IsCombine) merged.push_back(entry);
  }

  // Call it once, after all entries are added, since it moves the result out. With a value of 100
  // and percents totalling 15, applying them gives "Atk_115"; otherwise "Atk_15%" and "Atk_100"
  // stay separate. A percent with no value to act on remains a percent. Entries passed through
  // unchanged come first in the result.
  Entries Finish(bool applyPercents) {
    for (const auto& [key, percent] : percents) {
      if (!applyPercents) {
        merged.push_back(key + "_" + PercentText(percent));
      } else if (values.contains(key)) {
        values[key] = ToText(MyMath::DoubleParse(values[key]) * (1 + percent / 100));
      } else {
        values[key] = PercentText(percent);
      }
    }
    for (const auto& [key, value] : values) merged.push_back(key + "_" + value);
    return std::move(merged);
  }

 private:
  /// Cut to three decimals.
  static std::string PercentText(double percent) { return ToText(std::floor(percent * 1000) / 1000) + "%"; }

  const EntryDataHandler& table;
  Entries merged;
  OrderedMap<std::string, std::string> values;
  OrderedMap<std::string, double> percents;
};

}  // namespace

std::vector<EntryDataHandler::Field> EntryDataHandler::EntryStr_Transition(std::string_view key) const {
  if (key.empty()) return {};
  std::vector<Field> fields;
  for (const std::string& text : Split(key, '_')) {
    Field field = text;
    // The first field stays text even if it looks like a number, because it is the id. A percent
    // is stored as a fraction, 20% as 0.2.
    if (!fields.empty() && IsPercent(text)) field = PercentOf(text) / 100;
    if (const auto number = TryParseDouble(text); number && !fields.empty()) field = *number;
    fields.push_back(std::move(field));
  }
  return fields;
}

std::string EntryDataHandler::EntryToInfo(std::string_view entry) const {
  return ReplaceAll(Get(EntryId(entry))->Detail, "[F1]", SecondField(entry));
}

bool EntryDataHandler::IsSpBasicEntry(std::string_view entryID) const {
  return ContainsAny(entryID, {"Impetus", "InitialCoins", "Manpower", "Advantage", "SkillCd", "SkillAtkScale"});
}

// `calBase` decides whether percents are multiplied into the value of the same key. They take
// effect only at the end, so a percent may stand before its value in the list.
Entries EntryDataHandler::EntryList_Merge(const Entries& newList, bool calBase) const {
  EntryMerge merge(*this);
  for (const std::string& entry : newList) {
    if (!IsPercent(entry)) merge.AddValue(entry);
  }
  for (const std::string& entry : newList) {
    if (IsPercent(entry)) merge.AddPercent(entry);
  }
  return merge.Finish(calBase);
}

// Adds field by field: "10_5" and "3_2" give "13_7". If the field counts differ it warns and
// returns `a`, so `b` is lost. The fields of `a` decide which positions are added as percents.
std::string EntryDataHandler::Str_Add(std::string_view a, std::string_view b) const {
  auto sums = Split(a, '_');
  const auto addends = Split(b, '_');
  if (sums.size() != addends.size()) {
    Debuger::Warn("格式或长度不同: " + std::string(a) + ", " + std::string(b));
    return std::string(a);
  }
  for (size_t i = 0; i < sums.size(); ++i) {
    sums[i] = IsPercent(sums[i]) ? Per_Add(sums[i], addends[i])
                                 : ToText(MyMath::DoubleParse(sums[i]) + MyMath::DoubleParse(addends[i]));
  }
  return Join(sums, "_");
}

std::string EntryDataHandler::Per_Add(std::string_view a, std::string_view b) const {
  return ToText(PercentOf(a) + PercentOf(b)) + "%";
}

// The share of `a` that the percent stands for: 50 and "20%" give 10.
double EntryDataHandler::PerX(double a, std::string_view b) const { return a == 0 ? 0 : PercentOf(b) / 100 * a; }

Entries EntryDataHandler::GetMatchEntry(const Entries& entrys, std::string_view matchTargetId,
                                        bool inlcludeNoTarget) const {
  // A target follows a bar and a colon: "Atk_20|Hero:10003" matches "10003". An entry without a
  // bar is kept only if the caller asks for it, and one with a bar but no colon is dropped.
  const auto applies = [&](const std::string& entry) {
    const auto parts = Split(entry, '|');
    if (parts.size() < 2) return inlcludeNoTarget;
    const auto target = Split(parts[1], ':');
    return target.size() >= 2 && target[1] == matchTargetId;
  };
  Entries matches;
  std::ranges::copy_if(entrys, std::back_inserter(matches), applies);
  return matches;
}

std::string EntryDataHandler::GetEntryByKey(const Entries& entrys, std::string_view id) const {
  // The search compares only the id of each entry, in full, and the first match wins.
  const auto found = std::ranges::find(entrys, id, EntryId);
  return found == entrys.end() ? std::string() : *found;
}

std::string EntryDataHandler::GetEntryByKeyAndHeroID(const Entries& entrys, std::string_view id,
                                                     std::string_view heroID) const {
  for (const std::string& entry : entrys) {
    if (EntryId(entry) == id && Contains(entry, "_") && SecondField(entry) == heroID) return entry;
  }
  return {};
}

float EntryDataHandler::GetEntryValueByKey_F1(const Entries& entrys, std::string_view id) const {
  // Kept in a local because `value` is a view into it. "Atk_20" yields 20 and "Atk_20%" 0.2; a
  // value that is not a number yields 0.
  const std::string entry = GetEntryByKey(entrys, id);
  const std::string_view value = SecondField(entry);
  return static_cast<float>(IsPercent(value) ? PercentOf(value) / 100 : TryParseDouble(value).value_or(0));
}

Entries EntryDataHandler::GetEntryConverByHeroID(Entries& entrys, std::string_view heroID) const {
  // This changes the caller's own list: army-wide entries are gone from it afterwards, so pass a
  // copy if they are still needed.
  std::erase_if(entrys, IsArmyWide);
  Entries converted;
  for (const std::string& entry : entrys) {
    if (!Contains(entry, "=")) {
      converted.push_back(entry);
    } else if (const std::string_view binding = AfterFirst(entry, '='); EntryId(binding) == heroID) {
      // For hero 10003, "Atk=10003_20" becomes "Atk_20". Entries bound to another hero are left
      // out, and those without "=" are kept as they are.
      converted.push_back(std::string(BeforeFirst(entry, '=')).append("_").append(SecondField(binding)));
    }
  }
  return converted;
}

Entries EntryDataHandler::GetEntryByIdAndHeroID(Entries& entrys, std::string_view entryID,
                                                std::string_view heroID) const {
  // Strips the army-wide entries from `entrys` as well.
  Entries matches = GetEntryConverByHeroID(entrys, heroID);
  std::erase_if(matches, [&](const std::string& entry) {
    // `entryID` is compared with the second field, not the first: "Buff_Atk_20" matches "Atk". Two
    // underscores are required, so that a value follows the name.
    return std::ranges::count(entry, '_') < 2 || SecondField(entry) != entryID;
  });
  return matches;
}
