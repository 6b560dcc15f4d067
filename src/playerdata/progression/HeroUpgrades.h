// The upgrades that a hero's level and rarity unlock, the forms that they give it, and the bonuses for the whole army.
// A forced level or rarity of 0 is the hero's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "playerdata/save/UserItemData.h"

struct RogueChooseData;
struct RogueData;

namespace UserHeroData_Utility {

/// The rarity upgrades, then the level upgrades, then those of `forceRogue` that are new.
std::vector<RogueChooseData> GetWillGetRougeList(std::string_view hero, int forceLevel = 0, int forceRare = 0,
                                                 const std::vector<std::string>& forceRogue = {});
Ptr<const RogueData> GetHeroLevelRougue(std::string_view heroID, int level);
Ptr<const RogueData> GetHeroStarRougue(std::string_view heroID, int star);
/// The hero's two skills, and how many of them a level and rarity unlock.
std::vector<Ptr<const RogueData>> GetHeroSkillRougue(std::string_view heroID);
int GetHeroUnlockSkillTime(int level, int rare);
/// How the screens present the upgrade of that step: 1 plain, 2 a skill, 3 the last of its line; 0 if there is none.
int GetHeroLevelRougueType(std::string_view heroID, int level);
int GetHeroStarRougueType(std::string_view heroID, int star);
/// The upgrade's entries without its changes of form.
std::vector<std::string> GetCanShowEntry(std::string_view rougueID);
/// The extra crit chance from the upgrades that are unlocked at that level and rarity.
float HeroRougeExCtit(std::string_view hero, int level, int rare);

// A hero's normal form, 1 to 3, comes with levels; its ultimate form, 4 to 6, with rarities.
int GetHeroNormalChanges(std::string_view heroId, int forceLevel = 0);
int GetHeroUltimateChanges(std::string_view heroId, int forceRare = 0);
int GetEndlessHeroNormalChanges(Ptr<const UserItemData> data, int forceLevel = 0);
/// The level or rarity at which each form begins.
std::vector<int> GetHeroNormalChangesNeedLevel(std::string_view heroId);
std::vector<int> GetHeroUltimateChangesNeedRare(std::string_view heroId);
/// The form that the upgrades picked in a battle amount to.
int GetGetHeroNormalChangesByAdvRogue(std::string_view heroId, const std::vector<std::string>& advRogue);
int GetGetHeroUltimateChangesByAdvRogue(std::string_view heroId, const std::vector<std::string>& advRogue);

/// What that one rarity of the hero gives the whole army.
std::vector<std::string> BuffAddByHeroRare(std::string_view heroID, int rare);
/// What the hero gives the army so far; with `getFrist`, the first bonus that it will ever give.
std::vector<std::string> AllBuffAddByHero(Ptr<const UserItemData> hero, bool getFrist);
/// What all owned heroes give; for a battle, marked "AllHero*".
std::vector<std::string> AllBuffHeroRareEntry();
std::vector<std::string> AllBuffRareEntryInGame();
/// One such bonus in words, rounded up to a tenth.
std::string AllBuffAddEntryCanvetValue(std::string_view entry);

/// The upgrades of the completed sticker themes, and their entries.
std::vector<std::string> GetUnlockStickerThemeRogueList();
std::vector<std::string> StickerThemeEntryInGame();

}  // namespace UserHeroData_Utility
