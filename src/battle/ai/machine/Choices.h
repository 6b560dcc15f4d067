// The words by which actions tell their graph's lines where to go.
#pragma once

#include <string_view>

/// The values of AIComponent::aiChoose: the names of actions.
namespace AIChoice {
inline constexpr std::string_view kWait = "AIWait";
inline constexpr std::string_view kChase = "AIMoveToTarget";
inline constexpr std::string_view kAttack = "AIRunBuffAction";
inline constexpr std::string_view kLeaveCastle = "AIMoveOutCity";
inline constexpr std::string_view kMarch = "AIMoveToTargetLine";
inline constexpr std::string_view kPatrol = "AIKingAction";
}  // namespace AIChoice

/// The values of RuleComponent::choose.
namespace Verdict {
inline constexpr std::string_view kFastOver = "FastOver";  ///< The developer's request to end the battle now.
inline constexpr std::string_view kNextWave = "RuleBuyGearAndEditor";
inline constexpr std::string_view kStageOver = "RuleGameOver";
inline constexpr std::string_view kNextEndlessWave = "RuleBuyGearAndEditor_Inft";
inline constexpr std::string_view kRunOver = "RuleGameOver_Inft";
inline constexpr std::string_view kNextBout = "Next";
inline constexpr std::string_view kBoutsOver = "Over";
}  // namespace Verdict
