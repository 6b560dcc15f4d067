// Progression, as far as the shared UI helpers call it.
#include "pending/Pending.h"
#include "playerdata/endless/UserEndlessData_Utility.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"

namespace UserHeroData_Utility {
// Continues the namespace that progression.cpp also opens; the two files define different
// functions of it. The two ints here can be swapped without a compile error.
PENDING float HeroRougeExCtit(std::string_view, int, int) { return NotBuiltYet<float>(); }
PENDING bool IsCanLevelUp(std::string_view) { return NotBuiltYet<bool>(); }
PENDING bool IsCanStarUp(std::string_view) { return NotBuiltYet<bool>(); }
PENDING int GetHeroNormalChanges(std::string_view, int) { return NotBuiltYet<int>(); }
PENDING int GetHeroUltimateChanges(std::string_view, int) { return NotBuiltYet<int>(); }
// Takes the item record itself, read-only, where the two functions above take text and look alike
// otherwise.
PENDING int GetEndlessHeroNormalChanges(Ptr<const UserItemData>, int) { return NotBuiltYet<int>(); }
// The vector belongs to the caller, but its entries point at const data: the list may be reordered
// or filtered, the RogueData behind it not changed.
PENDING std::vector<Ptr<const RogueData>> GetHeroSkillRougue(std::string_view) {
  return NotBuiltYet<std::vector<Ptr<const RogueData>>>();
}
// Both parameters are plain ints, so nothing but the caller guards their order.
PENDING int GetHeroUnlockSkillTime(int, int) { return NotBuiltYet<int>(); }
}  // namespace UserHeroData_Utility

namespace UserKingData_Utility {
PENDING int GetKingSkinChanges(std::string_view, int) { return NotBuiltYet<int>(); }
}  // namespace UserKingData_Utility

namespace UserCastleData_Utility {
PENDING std::string GetCastleSkinIcon(Ptr<const CastleSkinData>) { return NotBuiltYet<std::string>(); }
}  // namespace UserCastleData_Utility

namespace UserDailyBuffData_Utility {
// The two trailing bools can be swapped unnoticed. An ItemPtr can be empty, which is why FiguresOf
// in GearEffectText.cpp tests one before it reads the level; results of this type need the same
// test.
PENDING ItemPtr GetIsDailyBuffHero(bool, std::string_view, bool, bool) { return NotBuiltYet<ItemPtr>(); }
// This and the next two functions share one signature and differ in name alone, so a mix-up
// between them compiles.
PENDING ItemPtr GetDailyBuffHeroByID(std::string_view) { return NotBuiltYet<ItemPtr>(); }
PENDING ItemPtr GetWeekBuffHeroByID(std::string_view) { return NotBuiltYet<ItemPtr>(); }
PENDING ItemPtr GetKingBuffHeroByID(std::string_view) { return NotBuiltYet<ItemPtr>(); }
// The three rogue getters also share a signature. Each returns its BoostedUpgrades by value.
PENDING BoostedUpgrades GetDailyBuffHeroRogue(bool) { return NotBuiltYet<BoostedUpgrades>(); }
PENDING BoostedUpgrades GetWeekBuffHeroRogue(bool) { return NotBuiltYet<BoostedUpgrades>(); }
PENDING BoostedUpgrades GetKingBuffHeroRogue(bool) { return NotBuiltYet<BoostedUpgrades>(); }
}  // namespace UserDailyBuffData_Utility

namespace UserEndlessData_Utility {
PENDING ItemPtr GetEndlessHeroLevel() { return NotBuiltYet<ItemPtr>(); }
}  // namespace UserEndlessData_Utility

namespace UserActivity_Utility {
PENDING std::string GetTimeActivityTableName(std::string_view) { return NotBuiltYet<std::string>(); }
PENDING bool IsTimeActivityUnlock(std::string_view) { return NotBuiltYet<bool>(); }
PENDING bool HasAnyTimeActivityUIOpen() { return NotBuiltYet<bool>(); }
}  // namespace UserActivity_Utility

namespace UserTaskData_Utility {
// The count is a float, unlike the int counts of AddMonsterBookKillCount. A float holds whole
// numbers exactly up to 16,777,216; beyond that, adding 1 can be lost.
PENDING void AddSingleTaskCount(std::string_view, float) { NotBuiltYet(); }
}  // namespace UserTaskData_Utility
