// The day's video draws of one draw page, and the chests that the day's videos open there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/rules/GameRuleData.h"

struct DailyVideoDraws {
  /// Records: the draws today as text in `s`, the cooldown's end in `l`, the claimed chests' indexes in `list`.
  std::string_view countKey, cooldownKey, chestsKey;
  /// This page's column of the rule "LotteryDailyAdLimit".
  float GameRuleData::*dailyLimit;
  /// The rule whose F5 lists the videos that each chest needs.
  std::string_view chestRuleKey;

  int CountToday() const;
  void SetCountToday(int count) const;
  void StartCooldown() const;
  int64_t CooldownEnd() const;
  bool IsDrawWaiting() const;

  void ClaimChest(int index) const;
  std::vector<std::string> ClaimedChests() const;
  void ResetChests() const;
  bool IsChestWaiting() const;
};

inline constexpr DailyVideoDraws kHeroVideoDraws{"Divination", "Divination_AdCD", "DivinationGetAward",
                                                 &GameRuleData::F1, "AstDailyAdChest"};
inline constexpr DailyVideoDraws kGearVideoDraws{"FunGear", "FunGear_AdCD", "FunGearGetAward", &GameRuleData::F2,
                                                 "GearDailyAdChest"};
