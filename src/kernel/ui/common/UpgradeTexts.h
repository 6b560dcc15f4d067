// The texts of hero upgrades, with the values of the daily boost.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

struct RogueData;

namespace UI_Utility {

/// Whether the first `targetTxt` in the text is followed by that character.
bool IsF1FollowedByPercent(std::string_view text, std::string_view targetTxt, char nextTarget);

/// Whether the hero has unlocked that upgrade; an empty id stands for the one that is boosted today.
bool IsActivateRogue(std::string_view heroID, std::string_view rougeID, bool isEndlessUI);

/// The value for the placeholder `targetTxt`: the plain F, or the boosted L in colour, as in "15%(10%+5%)".
std::string SetDailyBuffHeroSkillInfo(std::string_view text, std::string_view targetTxt, char nextTarget,
                                      bool isSpecial, float F, float L, bool openActivate, bool isActivate);

/// Appends a line for each entry that the upgrade gives.
std::string SetBuffExEntryInfo(Ptr<const RogueData> rogueData, std::string showText, bool isDailyBuff, bool isActivate);

}  // namespace UI_Utility
