// The picture that stands for a season of the endless mode.
#pragma once

#include <algorithm>

#include "engine/core/Text.h"
#include "kernel/ResPath.h"

/// Seasons never run out, so the badges take turns.
inline std::string SeasonBadge(int season) {
  constexpr int kBadges = 4;
  return ResPath::GetUIKit_EndlessSeason(ToText(std::max(season - 1, 0) % kBadges + 1));
}
