// The lobby's tabs, from left to right.
#pragma once

namespace LobbyTab {

inline constexpr int kNone = -1;
inline constexpr int kShop = 0;
inline constexpr int kDivination = 1;
inline constexpr int kMain = 2;
inline constexpr int kHero = 3;
inline constexpr int kKing = 4;
inline constexpr int kCount = 5;

}  // namespace LobbyTab
