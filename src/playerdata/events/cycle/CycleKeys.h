// The key/value records of the cycle events.
#pragma once

#include <string>
#include <string_view>

namespace UserCycleActivityData_Utility::KvKeys {

/// With the event's type: `v` is 1 while it is open, `l` its turn.
inline std::string CycleActivityOpenState(std::string_view type) {
  return std::string("CycleActivityOpenState_").append(type);
}
inline constexpr char CycleActivityGiftBagCumRecharge[] = "CycleActivityGiftBagCumRecharge";
inline constexpr char CycleActivityUIUpNumber[] = "CycleActivityUIUpNumber";

namespace ThemeChallenge {
inline constexpr char ThemeState[] = "ThemeChallenge_ThemeState";  ///< `v` is the theme of turn `l`.
inline constexpr char ChestGetIndex[] = "ThemeChallenge_ChestGetIndex";
inline constexpr char CompensatedTurn[] = "ThemeChallenge_CompensatedTurn";
inline constexpr char ClaimedTasks[] = "ThemeChallenge_ClaimedTasks";
inline constexpr char RecycleRewardCache[] = "ThemeChallenge_RecycleRewardCache";
}  // namespace ThemeChallenge

namespace LimitTimeSprint {
inline constexpr char TaskState[] = "LimitTimeSprint_TaskState";            ///< `s` is the task of turn `l`.
inline constexpr char ChallengeState[] = "LimitTimeSprint_ChallengeState";  ///< The race runs from `l` to `s`.
inline constexpr char SprintData[] = "LimitTimeSprint_SprintData";
inline constexpr char ClaimedTurn[] = "LimitTimeSprint_ClaimedTurn";
inline constexpr char CompensatedTurn[] = "LimitTimeSprint_CompensatedTurn";
inline constexpr char RecycleRewardCache[] = "LimitTimeSprint_RecycleRewardCache";
}  // namespace LimitTimeSprint

namespace Exploration {
inline constexpr char State[] = "Exploration_FloorState";
}

}  // namespace UserCycleActivityData_Utility::KvKeys
