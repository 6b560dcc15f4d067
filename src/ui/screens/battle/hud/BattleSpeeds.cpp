/*
 * Builds the labelled speeds from two game rules and the player's progress, and steps through them
 * on each press. The current speed is kept by the caller as a bare factor, which `After` and
 * `LabelOf` match against the stored ones.
 */
#include "ui/screens/battle/hud/BattleSpeeds.h"

#include "config/MyGameConfig.h"
#include "config/tables/rules/GameRuleData.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/UserData.h"

namespace {

// Label and factor are separate values: shown 2 with a factor of 1.6 reads "x2" but runs at 1.6.
BattleSpeeds::Speed SpeedShownAs(float shown, float factor) { return {factor, "x" + ToText(shown)}; }

/// In one variant of the game, passing the rule's stage raises its speed.
bool IsRaised(const GameRuleData& rule) {
  // Passing a stage is read from the next one being unlocked: an F3 of 5 looks for "6".
  return MyGameConfig::abtest2_b && Contains(UserDoc().levelProgress.unLockLevels, ToText(rule.F3 + 1));
}

BattleSpeeds::Speed CardSpeed(const GameRuleData& rule) {
  return IsRaised(rule) ? SpeedShownAs(rule.F4, ParseFloat(rule.F5)) : SpeedShownAs(rule.F1, rule.F2);
}

}  // namespace

BattleSpeeds BattleSpeeds::Read() {
  const GameRuleData& rule = GameRule("BattleSpeedVIP");
  return {SpeedShownAs(rule.F1, rule.F2), CardSpeed(rule), CardSpeed(GameRule("BattleSpeedSVIP")), IsRaised(rule)};
}

bool BattleSpeeds::IsFree() const { return commonSpeedFree || UserVipData_Utility::IsAnyVipActive(); }

// Without a card the speed alternates between 1 and common. With one it goes from 1 to vip, then
// to svip if that card is active, then back to 1. Exact comparison works as long as the speed
// passed in is a copy of a stored factor.
float BattleSpeeds::After(float speed) const {
  if (speed == 1) return UserVipData_Utility::IsAnyVipActive() ? vip.factor : common.factor;
  return speed == vip.factor && UserVipData_Utility::IsSVipActive() ? svip.factor : 1;
}

// When factors are equal the first match wins, so common's label comes before vip's.
std::string BattleSpeeds::LabelOf(float speed) const {
  for (const Speed* known : {&common, &vip, &svip}) {
    if (known->factor == speed) return known->label;
  }
  return "x1";
}
