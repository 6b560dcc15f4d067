/*
 * Derives a king's stats, form, skill numbers and army bonuses from the config tables, for a level
 * and rarity that the caller passes or the owned item holds. The upgrade bonuses share one path:
 * GetKingUnlockedEntries fetches the entry texts unlocked at that level and rarity, a substring
 * filter picks the relevant ones, and they are then summed or rewritten. The army bonuses run that
 * path over each unlocked king, keeping the highest attack but adding up the hit points. Results
 * are computed anew on each call, with no state kept here.
 */
#include "playerdata/progression/UserKingData_Utility.h"

#include "config/tables/units/EnemySkillData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/units/HeroLvUpData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/HeroType.h"
#include "ecs/progress/GameLogicalValue.h"
#include "ecs/records/BoardRecords.h"
#include "engine/core/Math.h"
#include "kernel/Debuger.h"
#include "playerdata/progression/Entries.h"
#include "playerdata/progression/Roster.h"
#include "playerdata/progression/UserHeroData_Utility.h"

namespace UserKingData_Utility {
namespace {

constexpr int kKingForms = 2;

// Level 1 gives the bare base, and each level above it adds `perLevel` once. In the default
// rounding mode halves go to the even number: base 100 with 2.5 per level is 102.5 at level 2 and
// becomes 102.
float KingStat(float base, float perLevel, int level) {
  return std::nearbyint(base + perLevel * static_cast<float>(level - 1));
}

float UnlockedTotal(std::string_view king, int level, int rare, std::string_view id) {
  return Entries::Total(Entries::Containing(GetKingUnlockedEntries(king, level, rare), id), id);
}

// The item is dereferenced without a null test, so `kingId` must be an owned king; both callers
// take it from GetUnlockKingList. Level and rarity are the item's own.
float OwnedKingBonus(std::string_view kingId, std::string_view entryId) {
  const ItemPtr king = UserItemData_Utility::GetItem(kingId);
  return GetAloneKingAllEntryByKey(king->tableID, king->level, king->rare, entryId);
}

struct AttackBonus {
  std::string kingId;
  float fraction = 0;
};

// Starts from the seated king with a bonus of 0. The strict comparison keeps that king when nobody
// has a bonus, and lets the first in the list win a tie: with 0, 0.2 and 0.2 the second king is
// returned.
AttackBonus BestAttackBonus() {
  AttackBonus best{GetGroupKing()};
  for (const std::string& king : GetUnlockKingList()) {
    const float fraction = OwnedKingBonus(king, "Atk");
    if (fraction > best.fraction) best = {king, fraction};
  }
  return best;
}

float TotalHitPointBonus() {
  float total = 0;
  for (const std::string& king : GetUnlockKingList()) total += OwnedKingBonus(king, "Hp");
  return total;
}

/// Four decimals keep the noise of the float out of the text.
std::string PercentEntry(std::string_view id, float fraction) {
  return fmt::format("{}_{}%", id, ToDecimals(fraction * 100, 4));
}

}  // namespace

std::vector<std::string> GetUnlockKingList(const std::vector<std::string>& nocludeGroup) {
  return OwnedIds(HeroDataHandler::Instance().GetAllByType(HeroType::King), nocludeGroup);
}

std::vector<std::string> GetLockKingList() {
  return MissingIds(HeroDataHandler::Instance().GetAllByType(HeroType::King));
}
// The king takes the first place of the group list. front() needs at least one element, so a
// vacant seat has to arrive as an empty string and not as an empty list.
std::string GetGroupKing() { return UserHeroData_Utility::GetGroupList(false, false).front(); }
bool IsKingInGroup(std::string_view king) { return UserHeroData_Utility::IsHeroInGroup(king); }

float GetKingHp(std::string_view id, int level, int /*rare*/) {
  const Ptr<const HeroData> king = HeroDataHandler::Instance().Get(id);
  return KingStat(king->Hp, king->HpLvUpAdd, level);
}

float GetKingAtk(std::string_view id, int level, int /*rare*/) {
  const Ptr<const HeroData> king = HeroDataHandler::Instance().Get(id);
  return KingStat(king->Atk, king->AtkLvUpAdd, level);
}

// The form starts at 1 and grows by the number in each KingChanges entry of the upgrades for that
// rarity; the king's level plays no part. One entry worth 1 gives form 2, and a second one gives
// 3, which is logged and returned as 2.
int GetKingSkinChanges(std::string_view id, int forceRare) {
  const int rare = forceRare != 0 ? forceRare : UserHeroData_Utility::GetHeroRare(id);
  const auto upgrades = RogueDataHandler::Instance().GetKingAllRareRogueByRare(id, rare);
  int form = 1;
  for (const std::string& entry : Entries::Containing(Entries::Of(upgrades), "KingChanges")) {
    form += ParseInt(Entries::ValueText(entry));
  }
  if (form > kKingForms) Debuger::Error(fmt::format("GetKingSkinChanges error, id:{} level:{}", id, form));
  return std::min(form, kKingForms);
}

std::vector<RogueChooseData> GetKingWillGetRougeList(std::string_view king, int level, int rare) {
  std::vector<RogueChooseData> choices;
  for (const auto& upgrade : RogueDataHandler::Instance().GetKingUnlockRogue(king, level, rare)) {
    choices.push_back({.id = upgrade->ID, .fomatid = {}, .target = std::string(king)});
  }
  return choices;
}

std::vector<std::string> GetKingUnlockedEntries(std::string_view king, int level, int rare) {
  return Entries::Of(RogueDataHandler::Instance().GetKingUnlockRogue(king, level, rare));
}

std::vector<std::string> GetKingWillGetEntryList(std::string_view king, int level, int rare) {
  // An entry stays if it contains at least one of these marks. The "=" is what stands before a
  // hero's id in an entry aimed at a single hero, as GetKingHelpHeroIDs reads it.
  static constexpr std::string_view kMarks[] = {"=",        "ProductionSpeed", "AllHero", "ReduceCostCoins",
                                                "AddSkill", "Advantage"};
  std::vector<std::string> entries = GetKingUnlockedEntries(king, level, rare);
  std::erase_if(entries, [](const std::string& entry) {
    return std::ranges::none_of(kMarks, [&](std::string_view mark) { return Contains(entry, mark); });
  });
  return entries;
}

float GetKingWillInitBasicById(std::string_view king, int level, int rare, std::string_view id) {
  float total = 0;
  for (const std::string& entry : Entries::Containing(GetKingUnlockedEntries(king, level, rare), id)) {
    // Percentages and plain numbers may be mixed: entries worth 20% and 3 total 3.2. Since `id`
    // matches anywhere in an entry, a short one also picks up longer names that contain it.
    total += Entries::Number(entry) * (Contains(Entries::ValueText(entry), "%") ? 0.01f : 1);
  }
  return total;
}

std::vector<std::string> GetKingHelpHeroIDs(std::string_view king, int level, int rare) {
  std::vector<std::string> heroes;
  for (const std::string& entry : Entries::Containing(GetKingUnlockedEntries(king, level, rare), "=")) {
    // Cuts at the first underscore, then takes what follows the "=", so Atk=10003_20% yields
    // 10003. AddUnique lists a hero once even if several entries name it.
    AddUnique(heroes, AfterFirst(BeforeFirst(entry, '_'), '='));
  }
  return heroes;
}

std::vector<std::string> GetKingHelpHeroAllIDs(std::string_view king) {
  return GetKingHelpHeroIDs(king, HeroLvUpDataHandler::Instance().GetMaxLevel(), GameLogicalValue::heroMaxRare);
}

// Each branch cuts out the part that names the target, so for hero 10003 Atk=10003_20% becomes
// Atk_20%. Only without their targets can entries of different forms be merged by stat. An entry
// that fits none of the three forms is dropped.
std::vector<std::string> KingByHeroAddEntry(std::string_view kingId, int kLevel, int kRare, std::string_view heroId) {
  std::vector<std::string> entries;
  for (const std::string& entry : Entries::Containing(GetKingUnlockedEntries(kingId, kLevel, kRare), heroId)) {
    if (Contains(entry, "AllHero")) {
      entries.push_back(ReplaceAll(entry, Entries::kAllHeroes, ""));
    } else if (Contains(entry, "=")) {
      entries.push_back(ReplaceAll(entry, fmt::format("={}", heroId), ""));
    } else if (Contains(entry, "ProductionSpeed")) {
      entries.push_back(ReplaceAll(entry, fmt::format("*{}", heroId), ""));
    }
  }
  return Entries::Merged(entries);
}

float GetAloneKingAllEntryByKey(std::string_view tableID, int level, int rare, std::string_view entryKey) {
  std::vector<std::string> bonuses;
  for (const std::string& entry : Entries::Containing(GetKingUnlockedEntries(tableID, level, rare), "AllHero")) {
    // The text up to the first "*" names the target, so AllHero*Atk_20% is totalled as Atk_20%.
    if (Contains(entry, entryKey)) bonuses.emplace_back(AfterFirst(entry, '*'));
  }
  return Entries::Total(bonuses, entryKey);
}

std::string AllBuffKingEntryAtk() { return PercentEntry("Atk", BestAttackBonus().fraction); }
std::string AllBuffKingEntryHp() { return PercentEntry("Hp", TotalHitPointBonus()); }
// Runs the same search as AllBuffKingEntryAtk, so the id and the percentage belong together as
// long as the roster does not change between the two calls.
std::string AllBuffKingEntryAtkKingID() { return BestAttackBonus().kingId; }

std::vector<std::string> AllBuffKingEntryInGame() {
  std::vector<std::string> entries = {AllBuffKingEntryAtk(), AllBuffKingEntryHp()};
  // PercentEntry writes an entry even for a bonus of 0, so those are removed before the rest are
  // addressed to all heroes.
  std::erase_if(entries, [](const std::string& entry) { return Entries::Number(entry) <= 0; });
  return Entries::ForAllHeroes(entries);
}

// The first skill whose id contains "KingSkill" wins, and later ones are not looked at. `kingId`
// must be in the hero table, because the row is dereferenced at once.
Ptr<const EnemySkillData> KingSkillEnenmyData(std::string_view kingId) {
  for (const std::string& skill : HeroDataHandler::Instance().GetByKey(kingId)->Skills) {
    if (Contains(skill, "KingSkill")) return EnemySkillDataHandler::Instance().GetByKey(skill);
  }
  return nullptr;
}

KingMainSkill GetKingWillGetKing(std::string_view /*king*/) { return {}; }

float KingBaseSkillCD(std::string_view kingID) {
  const Ptr<const EnemySkillData> skill = KingSkillEnenmyData(kingID);
  return skill ? skill->F1 : 0;
}

float KingSkillCD(std::string_view kingID, int level, int rare) {
  // Upgrades add to the base and do not scale it: a total of -2 turns 10 seconds into 8.
  return KingBaseSkillCD(kingID) + UnlockedTotal(kingID, level, rare, "SkillCd");
}

float GetKingMainSkillCdExtraValue(const std::vector<Ptr<const RogueData>>& kingUserRouges) {
  float total = 0;
  for (const auto& upgrade : kingUserRouges) {
    // Here the effect's name is the value part of UpgradeBuff and the amount is in F1, whereas
    // KingSkillCD reads both from the entry text.
    if (Entries::ValueText(upgrade->UpgradeBuff) == "SkillCd") total += upgrade->F1;
  }
  return total;
}

float GetKingSkillAtkBei(std::string_view id, int level, int rare) {
  const Ptr<const EnemySkillData> skill = KingSkillEnenmyData(id);
  // Without a skill the multiple starts at 1, the king's plain attack. Upgrades scale the whole:
  // F2 of 3 with an upgrade total of 0.5 gives 4.5.
  return (skill ? skill->F2 : 1) * (1 + UnlockedTotal(id, level, rare, "SkillAtkScale"));
}

}  // namespace UserKingData_Utility
