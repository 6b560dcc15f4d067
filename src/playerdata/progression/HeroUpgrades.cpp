/*
 * Derives from a hero's level and rarity, or from a list of picked upgrades, which upgrades it has
 * and which form it takes, and gathers the entries that owned heroes and finished sticker themes
 * contribute. An upgrade's id is the hero's id plus a two-digit number, which is a level or a
 * star. For the forms, FormChanges reads the changes from the tables, PlaceAtStep or PlaceOfPicks
 * turns them into a place in the line, and FormNumber makes that the final number. A forced level
 * or rarity of 0 means the player's own.
 */
#include "playerdata/progression/HeroUpgrades.h"

#include "config/tables/lottery/StickerData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/RogueType.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameLogicalValue.h"
#include "ecs/records/BoardRecords.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "kernel/Debuger.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/Entries.h"
#include "playerdata/progression/HeroGrowth.h"

namespace UserHeroData_Utility {
namespace {

// No number is in both this list and the levels below, so the two kinds of upgrade never share an
// id.
constexpr int kUpgradeStars[] = {1, 2, 3, 4};
constexpr int kUpgradeLevels[] = {5, 15, 25, 35};
constexpr int kFirstSkillStar = 1;
constexpr int kSecondSkillLevel = 25;

/// One of a hero's two lines of forms. A step along it is a level, or a rarity.
struct FormLine {
  std::string_view upgradeType;
  std::string_view entryId;
  /// From the number that ends an upgrade's id to its step.
  int stepOffset;
  /// From a form's place in the line to its number.
  int formOffset;
};
constexpr int kFormsPerLine = 3;
constexpr FormLine kNormalForms{RogueType::HeroUpGrade, "NormalChanges", 0, 0};
// Upgrade 01 belongs to rarity 2, hence the step offset of 1. The form offset puts the ultimate
// forms at 4 to 6, after the normal ones at 1 to 3.
constexpr FormLine kUltimateForms{RogueType::RareUp, "UltimateChanges", 1, kFormsPerLine};

struct FormChange {
  // A view of the table row's own text, valid only as long as that row.
  std::string_view upgradeId;
  int step;
  int amount;
};

std::vector<FormChange> FormChanges(const FormLine& line, std::string_view heroId) {
  std::vector<FormChange> changes;
  for (const auto& upgrade : RogueDataHandler::Instance().GetListByIdType(heroId, line.upgradeType)) {
    // The last two characters of the id are the number: 05 means level 5 for the normal forms, and
    // 01 means rarity 2 for the ultimate ones. The id must have at least two characters.
    const int step = ParseInt(upgrade->ID.substr(upgrade->ID.size() - 2)) + line.stepOffset;
    for (const std::string& entry : Entries::Containing(upgrade->ExEntry, line.entryId)) {
      changes.push_back({upgrade->ID, step, ParseInt(Entries::ValueText(entry))});
    }
  }
  return changes;
}

// Starts at place 1 and adds up every change whose step has been reached. With changes of 1 at
// levels 5 and 25, level 10 gives place 2 and level 25 gives place 3.
int PlaceAtStep(const FormLine& line, std::string_view heroId, int step) {
  int place = 1;
  for (const FormChange& change : FormChanges(line, heroId)) {
    if (step >= change.step) place += change.amount;
  }
  return place;
}

/// A picked change brings all the earlier ones with it.
int PlaceOfPicks(const FormLine& line, std::string_view heroId, const std::vector<std::string>& picks) {
  const std::vector<FormChange> changes = FormChanges(line, heroId);
  // Searches backwards for the last picked change, so the table must list the changes in ascending
  // order. Changes are counted here and their amounts ignored: picking only the second of two
  // gives place 3, and picking none gives place 1.
  int reached = Count(changes);
  while (reached > 0 && !Contains(picks, changes[reached - 1].upgradeId)) --reached;
  return reached + 1;
}

// A place beyond the line is logged and then held at the last form. In the ultimate line place 2
// becomes form 5, and place 4 ends up as form 6.
int FormNumber(const FormLine& line, int place, std::string_view heroId, std::string_view caller) {
  if (place > kFormsPerLine) Debuger::Error(fmt::format("{} error, heroId:{} level:{}", caller, heroId, place));
  return std::min(place, kFormsPerLine) + line.formOffset;
}

std::vector<int> FormSteps(const FormLine& line, std::string_view heroId) {
  // The first form is there from the start, so the list opens with step 1.
  std::vector<int> steps = {1};
  for (const FormChange& change : FormChanges(line, heroId)) steps.push_back(change.step);
  return steps;
}

// The number is padded to two digits, which FormChanges counts on when it reads it back.
std::string UpgradeId(std::string_view heroId, int number) { return fmt::format("{}{:02}", heroId, number); }
int LevelOrOwn(std::string_view heroId, int forced) { return forced != 0 ? forced : GetHeroLevel(heroId); }
int RarityOrOwn(std::string_view heroId, int forced) { return forced != 0 ? forced : GetHeroRare(heroId); }

}  // namespace

std::vector<RogueChooseData> GetWillGetRougeList(std::string_view hero, int forceLevel, int forceRare,
                                                 const std::vector<std::string>& forceRogue) {
  std::vector<std::string> ids;
  for (const int star : kUpgradeStars) {
    // A star counts once the rarity is above it, while a level counts as soon as it is reached.
    // Rarity 3 at level 15 gives the upgrades 01, 02, 05 and 15.
    if (RarityOrOwn(hero, forceRare) > star) ids.push_back(UpgradeId(hero, star));
  }
  for (const int level : kUpgradeLevels) {
    if (LevelOrOwn(hero, forceLevel) >= level) ids.push_back(UpgradeId(hero, level));
  }
  // Forced upgrades join whatever the level and rarity, but one that was already earned is not
  // listed twice.
  for (const std::string& id : forceRogue) AddUnique(ids, id);

  std::vector<RogueChooseData> choices;
  for (const std::string& id : ids) choices.push_back({.id = id, .fomatid = {}, .target = std::string(hero)});
  return choices;
}

Ptr<const RogueData> GetHeroLevelRougue(std::string_view heroID, int level) {
  return RogueDataHandler::Instance().Get(UpgradeId(heroID, level));
}

Ptr<const RogueData> GetHeroStarRougue(std::string_view heroID, int star) {
  return RogueDataHandler::Instance().Get(UpgradeId(heroID, star));
}

std::vector<Ptr<const RogueData>> GetHeroSkillRougue(std::string_view heroID) {
  std::vector<Ptr<const RogueData>> skills;
  for (const int number : {kFirstSkillStar, kSecondSkillLevel}) {
    // A hero without one of these upgrades gets a shorter list, so a position in it does not tell
    // which skill it is.
    if (const auto skill = RogueDataHandler::Instance().Find(UpgradeId(heroID, number))) skills.push_back(skill);
  }
  return skills;
}

// The first skill is the condition for the second: rarity 1 gives 0 even at level 30. Rarity 2
// gives 1 up to level 24 and 2 from level 25 on.
int GetHeroUnlockSkillTime(int level, int rare) {
  if (rare <= kFirstSkillStar) return 0;
  return level < kSecondSkillLevel ? 1 : 2;
}

// A level without an upgrade gives 0.
int GetHeroLevelRougueType(std::string_view /*heroID*/, int level) {
  return level == 5 || level == 15 ? 1 : level == kSecondSkillLevel ? 2 : level == 35 ? 3 : 0;
}

int GetHeroStarRougueType(std::string_view /*heroID*/, int star) {
  return star == 3 || star == 4 ? 1 : star == 2 ? 2 : star == 5 ? 3 : 0;
}

std::vector<std::string> GetCanShowEntry(std::string_view rougueID) {
  std::vector<std::string> entries = Entries::Of({RogueDataHandler::Instance().Get(rougueID)});
  // Entries that only switch the form are left out of what is shown.
  std::erase_if(entries, [](const std::string& entry) {
    return Contains(entry, kNormalForms.entryId) || Contains(entry, kUltimateForms.entryId);
  });
  return entries;
}

// Adds up the crit entries of all upgrades that a hero of this level and rarity would have.
float HeroRougeExCtit(std::string_view hero, int level, int rare) {
  std::vector<Ptr<const RogueData>> upgrades;
  for (const RogueChooseData& choice : GetWillGetRougeList(hero, level, rare)) {
    upgrades.push_back(RogueDataHandler::Instance().Get(choice.id));
  }
  return Entries::Total(Entries::Of(upgrades), "Crit");
}

int GetHeroNormalChanges(std::string_view heroId, int forceLevel) {
  // Passing __func__ makes a logged error name this function and not the shared helper.
  return FormNumber(kNormalForms, PlaceAtStep(kNormalForms, heroId, LevelOrOwn(heroId, forceLevel)), heroId, __func__);
}

int GetHeroUltimateChanges(std::string_view heroId, int forceRare) {
  const int place = PlaceAtStep(kUltimateForms, heroId, RarityOrOwn(heroId, forceRare));
  return FormNumber(kUltimateForms, place, heroId, __func__);
}

// Goes by the level of the item passed in, not by that of the player's own hero, and returns the
// place as it is, without the limit of FormNumber.
int GetEndlessHeroNormalChanges(Ptr<const UserItemData> data, int forceLevel) {
  return PlaceAtStep(kNormalForms, data->uuid, forceLevel != 0 ? forceLevel : data->level);
}

std::vector<int> GetHeroNormalChangesNeedLevel(std::string_view heroId) { return FormSteps(kNormalForms, heroId); }
std::vector<int> GetHeroUltimateChangesNeedRare(std::string_view heroId) { return FormSteps(kUltimateForms, heroId); }

int GetGetHeroNormalChangesByAdvRogue(std::string_view heroId, const std::vector<std::string>& advRogue) {
  return FormNumber(kNormalForms, PlaceOfPicks(kNormalForms, heroId, advRogue), heroId, __func__);
}

int GetGetHeroUltimateChangesByAdvRogue(std::string_view heroId, const std::vector<std::string>& advRogue) {
  return FormNumber(kUltimateForms, PlaceOfPicks(kUltimateForms, heroId, advRogue), heroId, __func__);
}

std::vector<std::string> BuffAddByHeroRare(std::string_view heroID, int rare) {
  if (!HeroDataHandler::Instance().Get(heroID)) return {};
  const auto upgrade = RogueDataHandler::Instance().GetHeroRareUpRogue(heroID, rare);
  return upgrade ? upgrade->AllBuffEntry : std::vector<std::string>();
}

std::vector<std::string> AllBuffAddByHero(Ptr<const UserItemData> hero, bool getFrist) {
  if (!HeroDataHandler::Instance().Get(hero->tableID)) return {};
  // With getFrist the hero's own rarity is ignored: the upgrades up to the highest rarity are
  // searched, and only the first entry found is kept.
  const int rare = getFrist ? GameLogicalValue::heroMaxRare : hero->rare;
  std::vector<std::string> entries;
  for (const auto& upgrade : RogueDataHandler::Instance().GetHeroAllRareRogueByRare(hero->tableID, rare)) {
    Append(entries, upgrade->AllBuffEntry);
  }
  // The check for an empty list matters, because resize would otherwise add an empty entry.
  if (getFrist && !entries.empty()) entries.resize(1);
  return Entries::Merged(entries);
}

std::vector<std::string> AllBuffHeroRareEntry() {
  std::vector<std::string> entries;
  for (const ItemPtr& hero : UserItemData_Utility::GetItemsByType(UserItemType::Hero)) {
    Append(entries, AllBuffAddByHero(hero, false));
  }
  // Each hero's entries were merged only among themselves, so the joint list is merged once more.
  return Entries::Merged(entries);
}

// The prefix goes on after merging, so the merge sees the plain entry ids.
std::vector<std::string> AllBuffRareEntryInGame() { return Entries::ForAllHeroes(AllBuffHeroRareEntry()); }

std::string AllBuffAddEntryCanvetValue(std::string_view entry) {
  // Rounds up to one decimal: 12.34 becomes 123.4 tenths, then 124, and is shown as 12.4. Number
  // drops the percent sign, so it is put back below.
  const int tenths = CeilToInt(Entries::Number(entry) * 10);
  const char* unit = Contains(Entries::ValueText(entry), "%") ? "%" : "";
  return Entries::InWords(BeforeFirst(entry, '_'), ToDecimals(tenths / 10.0, 1) + unit);
}

std::vector<std::string> GetUnlockStickerThemeRogueList() {
  const StickerDataHandler& album = StickerDataHandler::Instance();
  std::vector<std::string> ids;
  for (const auto& theme : album.GetAllThemes()) {
    // Themes without an upgrade are passed over, and themes that share one contribute it once.
    if (!theme->Rogue.empty() && album.IsThemeFullyUnlocked(theme->ID)) AddUnique(ids, theme->Rogue);
  }
  return ids;
}

std::vector<std::string> StickerThemeEntryInGame() {
  const std::vector<std::string> ids = GetUnlockStickerThemeRogueList();
  if (ids.empty()) return {};
  std::vector<std::string> entries;
  for (const std::string& id : ids) {
    // An id without a row of this type adds nothing, because Of skips null.
    Append(entries, Entries::Of({RogueDataHandler::Instance().GetDataByIdType(id, "Sticker")}));
  }
  Debuger::Log(fmt::format("战斗内 贴纸主题加成肉鸽:{} \n词条:{}", Join(ids, ","), Join(entries, ",")));
  return entries;
}

}  // namespace UserHeroData_Utility
