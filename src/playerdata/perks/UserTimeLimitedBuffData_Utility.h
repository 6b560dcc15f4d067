// The attack, coin and castle-health boosts: twenty minutes each, stronger the more often they were taken, and always
// at full strength for members. `buffKeyId` is "PowerBuff", "CoinsBuff" or "HPBuff".
#pragma once

#include <cstdint>
#include <string_view>

namespace UserTimeLimitedBuffData_Utility {

inline constexpr int kBoostSeconds = 1200;

struct Boost {
  std::string_view recordKey;
  /// The rule with its price and highest level.
  std::string_view ruleKey;
};
inline constexpr Boost kBoosts[] = {{"PowerBuff", "BUFF_Power"}, {"CoinsBuff", "BUFF_Coin"}, {"HPBuff", "BUFF_HP"}};

/// How often the boost was taken.
void SetVideoTimes(std::string_view buffKeyId);
float GetVideoTimes(std::string_view buffKeyId);
int GetLevelByTimes(float times);

/// Starts the boost's twenty minutes anew.
void SetBuffTime(std::string_view buffKeyId);
int64_t GetBuffTime(std::string_view buffKeyId);
bool IsBuffActive(std::string_view buffKeyId);

/// The bonuses in percent; 0 while a boost is off.
int GetBuffByPower();
int GetBuffByCoin();
int GetBuffByHp();

/// The cooldown of the video that takes all three.
void SetTimeLimiterdByVideTime(std::string_view id);
int64_t GetTimeLimiterdByVideTime(std::string_view id);

}  // namespace UserTimeLimitedBuffData_Utility
