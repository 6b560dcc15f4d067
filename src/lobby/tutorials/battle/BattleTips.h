// The short tips that a battle gives, each once for a player.
#pragma once

#include <span>
#include <string_view>

#include "lobby/tutorials/GuideScript.h"

struct BattleTip {
  std::string_view key;  ///< Under which the save remembers it.
  bool (*isDue)();
  GuideScript (*script)();
};

inline constexpr std::string_view kManpowerTip = "ManpowerInfo";

/// Of those that are due, the first one runs.
std::span<const BattleTip> BattleTips();
