/*
 * Builds the texts of upgrades out of table entries and colours what the daily boost changes. An
 * entry such as "12_30%" is split into an id and a value, and the value replaces "[F1]" in the
 * text that belongs to the id. SetBuffExEntryInfo runs that path for a whole upgrade, while
 * SetDailyBuffHeroSkillInfo formats a single number. IsActivateRogue answers from the player's
 * data whether an upgrade is unlocked.
 */
#include "kernel/ui/common/UpgradeTexts.h"

#include "config/tables/text/LocalizationData.h"
#include "config/tables/upgrades/RogueData.h"
#include "engine/core/List.h"
#include "playerdata/endless/UserEndlessData_Utility.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"

namespace UI_Utility {
namespace {

struct StatEntry {
  // `value` stays unset when the entry has no second field, which differs from a value that is
  // empty.
  std::string id;
  std::optional<std::string> value;
};

/// Without the entries that only change a hero's picture.
std::vector<StatEntry> ShownEntries(const std::vector<std::string>& entries) {
  std::vector<StatEntry> shown;
  for (const std::string& entry : entries) {
    if (entry.empty() || Contains(entry, "NormalChanges") || Contains(entry, "UltimateChanges")) continue;
    const std::vector<std::string> fields = Split(entry, '_');
    shown.push_back({fields[0], fields.size() > 1 ? std::optional(fields[1]) : std::nullopt});
  }
  return shown;
}

std::string Highlighted(std::string_view text) { return fmt::format("[color=#d95c00]{}[/color]", text); }

std::string EntryLine(std::string_view id, std::string_view value) {
  return ReplaceAll(Lz().GetText_Entry_Detail(id), "[F1]", value);
}

// Needs `boosted.value` to be set, which SetBuffExEntryInfo checks. An entry that only the boost
// gives is coloured as a whole line, an unchanged one stays plain, and a changed one has just its
// value coloured.
std::string BoostedEntryLine(const StatEntry& boosted, const std::vector<StatEntry>& plainEntries) {
  const auto plain = std::ranges::find(plainEntries, boosted.id, &StatEntry::id);
  if (plain == plainEntries.end()) return Highlighted(EntryLine(boosted.id, *boosted.value));
  if (plain->value == boosted.value) return EntryLine(boosted.id, *boosted.value);

  const auto amount = [](const StatEntry& entry) {
    // A value that is no number counts as 0, which also keeps it out of the division below.
    return TryParseInt(ReplaceAll(entry.value.value_or(""), "%", "")).value_or(0);
  };
  std::string value = *boosted.value;
  // A plain "10%" boosted to "30%" reads "30%(10%X3)".
  if (amount(*plain) > 0) value += fmt::format("({}X{})", *plain->value, amount(boosted) / amount(*plain));
  return EntryLine(boosted.id, Highlighted(value));
}

}  // namespace

bool IsF1FollowedByPercent(std::string_view text, std::string_view targetTxt, char nextTarget) {
  const std::size_t start = text.find(targetTxt);
  return start != text.npos && text.substr(start + targetTxt.size()).starts_with(nextTarget);
}

bool IsActivateRogue(std::string_view heroID, std::string_view rougeID, bool isEndlessUI) {
  const ItemPtr boost = UserDailyBuffData_Utility::GetIsDailyBuffHero(isEndlessUI, heroID, true, false);
  // `rougeID` now views the text inside the boost item, so `boost` has to live until the return.
  if (rougeID.empty() && boost) rougeID = boost->data;
  if (rougeID.empty()) return false;
  const ItemPtr endlessHero = isEndlessUI ? UserEndlessData_Utility::GetEndlessHeroLevel() : nullptr;
  return Contains(RogueDataHandler::Instance().GetHeroUnLockRogue(heroID, endlessHero), rougeID);
}

std::string SetDailyBuffHeroSkillInfo(std::string_view text, std::string_view targetTxt, char nextTarget,
                                      bool isSpecial, float F, float L, bool openActivate, bool isActivate) {
  const std::string unit(IsF1FollowedByPercent(text, targetTxt, nextTarget) ? 1 : 0, nextTarget);
  const auto show = [&unit](float value) { return ToText(value) + unit; };
  // `isActivate` counts only together with `openActivate`; without that, a boosted value is shown
  // even for a locked upgrade.
  if (!isSpecial || (openActivate && !isActivate)) return show(F);
  // The sum in brackets needs L above F: 10 and 15 give "15(10+5)", while 10 and 10 give just
  // "10".
  return fmt::format("[color=#db6800]{}{}[/color]", show(L), L > F ? fmt::format("({}+{})", show(F), show(L - F)) : "");
}

std::string SetBuffExEntryInfo(Ptr<const RogueData> rogueData, std::string showText, bool isDailyBuff,
                               bool isActivate) {
  std::vector<std::string> listedIds;
  const auto appendOnce = [&](const std::string& id, const std::string& line) {
    // The text is checked first, so an id is recorded only when its line is really new.
    if (!Contains(showText, line) && AddUnique(listedIds, id)) showText += "\n" + line;
  };

  const std::vector<StatEntry> plainEntries = ShownEntries(rogueData->ExEntry);
  if (isDailyBuff && isActivate) {
    for (const StatEntry& entry : ShownEntries(rogueData->DailyExEntry)) {
      if (entry.value) appendOnce(entry.id, BoostedEntryLine(entry, plainEntries));
    }
    return showText;
  }
  for (const StatEntry& entry : plainEntries) appendOnce(entry.id, EntryLine(entry.id, entry.value.value_or("")));
  // A boost that gets here is not active, so the plain entries are followed by a coloured notice.
  return isDailyBuff ? showText + Highlighted(Lz().GetText("DailyBuffUI_012")) : showText;
}

}  // namespace UI_Utility
