// Constants that rules and screens agree on.
#pragma once

#include <array>
#include <string_view>

namespace GameLogicalValue {

inline constexpr int heroMaxRare = 5;
/// By rarity, counted from 0.
inline constexpr std::array<std::string_view, heroMaxRare> rareTextColor = {"#FFFFFF", "#66CCFF", "#D883FF", "#FF9F51",
                                                                            "#F67476"};
/// Binds a stat entry to one hero.
inline constexpr std::string_view entrySpChar = "=";

}  // namespace GameLogicalValue
