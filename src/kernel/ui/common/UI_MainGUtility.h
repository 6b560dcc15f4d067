// Chores that the battle and the hero screens share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resettable.h"

class UI_TimeLimitedBuffBtn;
struct FormatioRoleData;
struct RogueData;

namespace UI_MainGUtility {

/// Skips the next new-unit pop-up.
inline Resettable<bool> guideBanOneNewGearUI;

/// Introduces a hero or function gear the first time that it is placed on the board.
void ShowNewGearUI(Ptr<const FormatioRoleData> chooseRoleData);

/// Shows on the button which boosts run, and for how long.
void RefreshTimeLimitedBuffBtn(Ptr<UI_TimeLimitedBuffBtn> button);
/// Counts the longest running boost down on the button.
void RefreshTimeLimiteTime(Ptr<UI_TimeLimitedBuffBtn> limBtn);

/// An upgrade's description. A boost shows in it only if the upgrade `isActive`, that is, unlocked.
std::string UpgradeText(const RogueData& rogue, bool isBoosted, bool isActive);

struct UpgradeList {
  std::vector<std::string> texts;
  std::vector<std::string> ids;
};

/// The hero's unlocked skills (or the first `forceSkillNum`), then its upgrades that are in `advRogue`.
UpgradeList SetHeroSkillRogueText(std::string_view heroID, const std::vector<std::string>& advRogue, int level,
                                  int rare, int forceSkillNum = -1);

}  // namespace UI_MainGUtility
