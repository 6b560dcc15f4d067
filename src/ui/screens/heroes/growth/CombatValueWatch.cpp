/*
 * Compares a unit's combat value before and after a change and shows the difference. Remember must
 * run before the change to store the old values, and Announce after it, which also stores the new
 * values for the next comparison.
 */
#include "ui/screens/heroes/growth/CombatValueWatch.h"

#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/progression/Formation.h"

int CombatValueOf(const UserItemData& unit) {
  const bool isKing = unit.type == UserItemType::King;
  return UserKingData_Utility::KingOrHeroCombatValue(unit.tableID, unit.level, unit.rare, isKing, /*isAllBuff=*/false);
}

void CombatValueWatch::Remember(const UserItemData& unit) {
  // Clearing the flag here limits it to one announcement, since Announce calls Remember each time.
  nextShowSkik = false;
  oldCombatValue = CombatValueOf(unit);
  oldAllCombatValue = GameKnowledgeData::allCombatValue;
}

CombatChange CombatValueWatch::ChangeOf(const UserItemData& unit) const {
  return {oldCombatValue, CombatValueOf(unit), oldAllCombatValue, GameKnowledgeData::allCombatValue,
          UserHeroData_Utility::IsHeroInGroup(unit.tableID)};
}

void CombatValueWatch::Announce(const UserItemData& unit, std::string_view uiName, float y) {
  constexpr float kHalfGap = 50;
  const auto [before, now, allBefore, allNow, isSeated] = ChangeOf(unit);
  // This must be settled before Remember, which resets the flag.
  const bool isQuiet = nextShowSkik || now == before;
  Remember(unit);
  if (isQuiet) return;
  if (isSeated) {
    // A seated unit shows its own change and the total's, 100 apart around `y`: 200 gives 250 and
    // 150.
    UICommon_Utility::ShowCombatEffectUI(uiName, now, before, allNow, allBefore, y + kHalfGap, y - kHalfGap);
  } else {
    UICommon_Utility::ShowCombatEffectUI(uiName, now, before, /*mode=*/0, y);
  }
}
