// Seasons of the endless mode last whole days, and take turns through the variants of its reward pools and rules.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Date.h"
#include "engine/core/Object.h"

struct GameRuleData;

namespace UserEndlessData_Utility {

/// Starts the first season, or the next one if this one is over. The old season's progress stays until it is cleared.
void RefreshEndlessSeason();
void EndCurrentSeasonAndStartNextCountdown(bool showSeasonEndUI);
/// Once the player has seen the season end: clears the pass points, the fund and the best wave.
void ClearDataOnSeasonSwitch(bool autoSave);
/// Whether the season's end is yet to be announced. The setter returns whether that changed.
bool IsShowEndlessSeasonUI();
bool SetUpEndlessSeasonUI(bool isShow, bool autoSave);

/// From 1; 0 before the first season.
int GetEndlessSeasonIndex();
DateTime GetEndlessSeasonEndTime();
std::optional<int64_t> TryParseSeasonEndStringToUnixSeconds(std::string_view text);
int GetEndlessSeasonMaxWave();
/// Keeps the better wave.
void SetEndlessSeasonMaxWave(int maxWave);

/// 1 for a season that uses the base, n + 1 for one that uses variant n.
int GetCycleSeasonIndex(int season, const std::function<bool(int)>& hasSuffixData);
bool HasLotteryPool(std::string_view poolId);
/// Whether all four wave-bonus pools have that variant.
bool HasSeasonSuffixPools(int variant);
bool HasGameRule(std::string_view key);
std::string GetCurrentSeasonRewardPool(std::string_view basePoolId);
std::string GetCurrentSeasonGameRuleKey(std::string_view baseKey);
Ptr<const GameRuleData> GetCurrentSeasonEndlessModeBonusRule();

}  // namespace UserEndlessData_Utility
