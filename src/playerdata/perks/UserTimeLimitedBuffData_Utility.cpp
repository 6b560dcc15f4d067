/*
 * Each boost keeps its state in the key/value record under its own key: `v` counts the takes and
 * `l` holds the end time. The take count gives the level, and the level the percent. An active
 * membership overrides both the end time and the level. The cooldown goes as text into `s` of
 * whichever record the caller names.
 */
#include "playerdata/perks/UserTimeLimitedBuffData_Utility.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/KVkeyType.h"
#include "kernel/MyTime.h"
#include "playerdata/perks/UserStatisticsData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/KeyValues.h"

namespace UserTimeLimitedBuffData_Utility {
namespace {

/// Serves all three boosts: F1 is the percent at level 0, F2 the percent and F3 the takes per level, F4 the top level.
const GameRuleData& BoostRule() { return GameRule("BUFF_Power"); }

/// 0 while the boost is off.
int BonusPercent(std::string_view buffKeyId, int base, int perLevel, int memberLevel) {
  if (!IsBuffActive(buffKeyId)) return 0;
  const int level = UserVipData_Utility::IsAnyVipActive() ? memberLevel : GetLevelByTimes(GetVideoTimes(buffKeyId));
  return SaturatingAdd(base, SaturatingMultiply(level, perLevel));
}

/// The attack and coin boosts do not follow the rule's figures.
int FixedBonusPercent(std::string_view buffKeyId) {
  // A member gets 10 + 10 * 1 = 20 percent. Anybody else starts at 11, since levels begin at 1.
  constexpr int kBase = 10, kPerLevel = 1, kMemberLevel = 10;
  return BonusPercent(buffKeyId, kBase, kPerLevel, kMemberLevel);
}

}  // namespace

void SetVideoTimes(std::string_view buffKeyId) { EditUserKVData(buffKeyId)->v += 1; }

float GetVideoTimes(std::string_view buffKeyId) { return GetUserKVData(buffKeyId)->v; }

int GetLevelByTimes(float times) {
  // With F3 at 5, 10 takes give 10 / 5 + 1 = level 3. An F3 of zero or less cannot divide, so any
  // count then gives level 1.
  const float takesPerLevel = BoostRule().F3;
  return takesPerLevel > 0 ? SaturatingAdd(ToInt(times / takesPerLevel), 1) : 1;
}

void SetBuffTime(std::string_view buffKeyId) { EditUserKVData(buffKeyId)->l = MyTime::SystemTime() + kBoostSeconds; }

int64_t GetBuffTime(std::string_view buffKeyId) { return GetUserKVData(buffKeyId)->l; }

bool IsBuffActive(std::string_view buffKeyId) {
  return UserVipData_Utility::IsAnyVipActive() || GetBuffTime(buffKeyId) >= MyTime::SystemTime();
}

int GetBuffByPower() { return FixedBonusPercent(KVkeyType::PowerBuff); }

int GetBuffByCoin() { return FixedBonusPercent(KVkeyType::CoinsBuff); }

int GetBuffByHp() {
  const GameRuleData& rule = BoostRule();
  return BonusPercent(KVkeyType::HPBuff, ToInt(rule.F1), ToInt(rule.F2), ToInt(rule.F4));
}

void SetTimeLimiterdByVideTime(std::string_view id) {
  EditUserKVData(id)->s = ToText(UserStatisticsData_Utility::AdCooldownEndFrom(MyTime::SystemTime()));
}

// Text that is not a number reads as 0, an end long past.
int64_t GetTimeLimiterdByVideTime(std::string_view id) { return TryParseInt64(GetUserKVData(id)->s).value_or(0); }

}  // namespace UserTimeLimitedBuffData_Utility
