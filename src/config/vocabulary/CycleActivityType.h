#pragma once

/// The four rotating events, by the keys of their game rules.
namespace CycleActivityType {

inline constexpr char LimitTimeGiftPack[] = "LimitTimeGiftPack";
inline constexpr char ThemeChallenge[] = "ThemeChallenge";
inline constexpr char LimitTimeSprint[] = "LimitTimeSprint";
inline constexpr char ExplorationOpen[] = "ExplorationOpen";

}  // namespace CycleActivityType
