#pragma once

#include "config/tables/TableHandler.h"

/// A named tuning rule. What its nine columns mean depends on the rule.
struct GameRuleData {
  std::string Setting;
  float F1 = 0, F2 = 0, F3 = 0, F4 = 0;
  std::string F5, F6, F7, F8, F9;  ///< Often a list with commas, or a date as year|month|day.

  JSON_FIELDS(Setting, F1, F2, F3, F4, F5, F6, F7, F8, F9)
};

class GameRuleDataHandler : public TableHandler<GameRuleData> {
 public:
  GameRuleDataHandler() : TableHandler("GameRuleData", &GameRuleData::Setting) {}
  static GameRuleDataHandler& Instance();

  /// F1 is the base energy cap, F2 the minutes per point.
  Ptr<const GameRuleData> GetStamina() const;
  float DayGetCoinTime() const;
  float GetQuestRandomCount() const;
  float RareGetMaxLv(int rare) const;
  float GetCreatSpeedScaleByRare(int rare) const;
  int GetTalentMax() const;
  /// The number of draws at which each level of the gear draw begins.
  std::vector<int> GetFunGearLvList() const;
  /// The days that a VIP card of that rarity lasts.
  int VIPCardDay(int rare) const;

  /// Whether the wave lies in the rule's range: F1 to F2, or F3 to F4 in the endless mode.
  bool isFetchRule(std::string_view ruleId, int waveNum, bool isInft) const;
  int GetRule_SpeedGearWeight(bool isInft) const;
  int GetRule_UnitWeight(bool isInft) const;
  int GetRule_FunGearWeight(bool isInft) const;
  Ptr<const GameRuleData> GetRule_EndlessMode() const;
  Ptr<const GameRuleData> GetRule_EndlessModeBonus() const;
  bool PreGearShowLevel_isPreGearList(std::string_view id) const;
  /// The gems that stand in for a video during a battle.
  int GetBattleAdtoGemNeedPrice() const;
  /// The analytics label of a gear offer that a video unlocks.
  std::string GetGearAdRare(std::string_view id) const;

  /// The reward keys of one interval of the patrol's first and second item track at that stage.
  std::vector<std::string> GetAFKRewardsItemRTC_A(std::string_view nowBaseLevelID) const;
  std::vector<std::string> GetAFKRewardsItemRTC_B(std::string_view nowBaseLevelID) const;

  /// The wall levels at which the wall takes its next form.
  std::vector<int> GetWallFormLevelList() const;
  std::string GetWallFormIcon(int castleLevel) const;
  std::string GetBreakWallFormIcon(int castleLevel) const;
};

/// A rule, for short: `GameRule("AdCD").F2`. A missing one is warned of, and reads as zeros and empty texts.
const GameRuleData& GameRule(std::string_view setting);
