/*
 * Turns a king's unlocked upgrades into summary lines. The upgrades are first put in order of
 * unlocking, then each of their entries is either skipped, given a line of its own as a
 * description, or merged into the line for its kind of bonus. A final stable sort brings the
 * castle's bonuses to the front and leaves the rest in the order in which they were gathered.
 */
#include "ui/screens/heroes/king/KingSummary.h"

#include <algorithm>

#include "config/tables/text/LocalizationData.h"
#include "config/tables/upgrades/EntryData.h"
#include "config/tables/upgrades/RogueData.h"
#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "playerdata/progression/UserKingData_Utility.h"

namespace {

// The place in this array is also the sorting rank in BuildEntryInfoList, so reordering it
// reorders the page.
constexpr std::string_view kFirstEntryKeyOrder[] = {"Impetus", "Manpower", "InitialCoins"};
constexpr char kEntryModePage[] = "entry";
/// The rarity upgrades are counted in after these levels.
const std::vector<int> kRareUpLingOrder = {10, 20, 30, 40};

using SummaryLines = OrderedMap<std::string, KingShutItemData>;

/// Past the end for all but the castle's bonuses.
const std::string_view* PlaceAmongFirst(std::string_view key) { return std::ranges::find(kFirstEntryKeyOrder, key); }

// Weaves rarity upgrades in among the level upgrades. At level 25 and rarity 4 the order is levels
// 1 to 10, rarity 1, levels 11 to 20, rarity 2, levels 21 to 25, and then rarities 3 and 4, whose
// levels have not been reached.
RogueDataHandler::Rows BuildShowRogueList(std::string_view kingId, int level, int rare) {
  const RogueDataHandler& upgrades = RogueDataHandler::Instance();
  RogueDataHandler::Rows rows;
  int nextRare = 1;
  for (int reached = 1; reached <= level; ++reached) {
    rows.push_back(upgrades.GetKingUpGradeRogue(kingId, reached));
    if (nextRare <= rare && Contains(kRareUpLingOrder, reached))
      rows.push_back(upgrades.GetKingRareUpRogue(kingId, nextRare++));
  }
  while (nextRare <= rare) rows.push_back(upgrades.GetKingRareUpRogue(kingId, nextRare++));
  // Levels or rarities without an upgrade of their own gave null rows, which the caller would
  // dereference.
  std::erase(rows, nullptr);
  return rows;
}

// Tries the localized name without its "[F1]" value placeholder, then the table's ShowName, and
// finally the key itself, so an entry without a text still gets a label.
std::string GetEntryShortName(const std::string& key) {
  const std::string name(Trim(ReplaceAll(Lz().GetText_Entry_Name(key), "[F1]", "")));
  if (!name.empty()) return name;
  const Ptr<const EntryData> row = EntryDataHandler::Instance().Find(key);
  return row ? row->ShowName : key;
}

std::string GetMergedEntryValueText(const std::vector<std::string>& entries) {
  const std::vector<std::string> merged = EntryDataHandler::Instance().EntryList_Merge(entries);
  // The entries passed in share one key, so the first merged entry holds the whole sum; of
  // "Atk_8%" only "8%" is kept.
  return merged.empty() ? "" : std::string(AfterFirst(merged.front(), '_'));
}

/// `entry` is like "Atk_5%", or "Atk=10002_5%" for one hero.
void AddToSummary(SummaryLines& lines, const RogueData& row, const std::string& entry) {
  if (entry.empty() || Contains(entry, "AddSkill") || Contains(entry, "AllHero") || Contains(entry, "Advantage"))
    return;
  const std::vector<std::string> head = SplitAny(BeforeFirst(entry, '_'), "*=");
  const std::string& key = head.front();
  const bool namesHero = head.size() > 1;
  // An entry without "_" has no value to add up, so it shows the upgrade's description instead.
  // One that names a hero, or has no description, gets no line.
  if (!Contains(entry, "_")) {
    const std::string info = namesHero ? "" : UserKingData_Utility::GetKingEntryInfo(&row);
    if (!info.empty()) lines[row.ID + "_" + entry] = {kEntryModePage, info, "", {}};
    return;
  }

  // "Atk=10002_5%" goes to the line "Atk_10002", apart from the general "Atk", and is stored as
  // "Atk_5%" so that it merges with others for the same hero. The value is worked out afresh from
  // the full list each time.
  KingShutItemData& line = lines[Join(head, "_")];
  line.modePage = PlaceAmongFirst(key) != std::end(kFirstEntryKeyOrder) ? key : kEntryModePage;
  line.info = (namesHero ? Lz().GetText_Hero_Name(head[1]) + " " : "") + GetEntryShortName(key);
  line.mergeEntryList.push_back(fmt::format("{}_{}", key, AfterFirst(entry, '_')));
  line.value = GetMergedEntryValueText(line.mergeEntryList);
}

}  // namespace

std::vector<KingShutItemData> BuildEntryInfoList(std::string_view kingId, int level, int rare) {
  SummaryLines byKey;
  for (const Ptr<const RogueData> row : BuildShowRogueList(kingId, level, rare)) {
    for (const std::string& entry : row->ExEntry) AddToSummary(byKey, *row, entry);
  }
  std::vector<KingShutItemData> lines;
  for (const auto& [key, line] : byKey) lines.push_back(line);
  // Lines outside the castle's three all rank equal, past the end of the array, so the sort must
  // be stable to keep their order.
  std::ranges::stable_sort(lines, {}, [](const KingShutItemData& line) { return PlaceAmongFirst(line.modePage); });
  return lines;
}
