/*
 * Keeps a draw page's daily count, cooldown and claimed chests in the save's key-value records,
 * and works out from them whether a draw or a chest is waiting. The object holds just keys and a
 * rule column, so even its setters are const: what they change is the save. Nothing here notices a
 * new day, so a caller has to reset the count and the chests.
 */
#include "playerdata/draws/DailyVideoDraws.h"

#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "playerdata/perks/UserStatisticsData_Utility.h"
#include "playerdata/save/KeyValues.h"

// Text that does not parse as a number, such as that of a record not yet written, counts as 0
// draws.
int DailyVideoDraws::CountToday() const { return TryParseInt(GetUserKVData(countKey)->s).value_or(0); }

void DailyVideoDraws::SetCountToday(int count) const { EditUserKVData(countKey)->s = ToText(count); }

void DailyVideoDraws::StartCooldown() const {
  EditUserKVData(cooldownKey)->l = UserStatisticsData_Utility::AdCooldownEndFrom(MyTime::SystemTime());
}

int64_t DailyVideoDraws::CooldownEnd() const { return GetUserKVData(cooldownKey)->l; }

// Both comparisons are strict. With a limit of 5, a count of 4 still allows a draw and 5 does not;
// a cooldown that ends exactly now still blocks.
bool DailyVideoDraws::IsDrawWaiting() const {
  return CountToday() < GameRule("LotteryDailyAdLimit").*dailyLimit && CooldownEnd() < MyTime::SystemTime();
}

// Appends without looking for duplicates, so claiming an index twice stores it twice.
void DailyVideoDraws::ClaimChest(int index) const { EditUserKVData(chestsKey)->list.push_back(ToText(index)); }

std::vector<std::string> DailyVideoDraws::ClaimedChests() const { return GetUserKVData(chestsKey)->list; }

void DailyVideoDraws::ResetChests() const { ClearUserKVData(chestsKey); }

// Chests are measured against the player's video number, not this page's draw count. With needs of
// 1, 3 and 5, three videos and "0" claimed, chest 0 is skipped as claimed and chest 1 makes the
// result true.
bool DailyVideoDraws::IsChestWaiting() const {
  const std::vector<int> videosNeeded = ParseInts(GameRule(chestRuleKey).F5);
  const std::vector<std::string> claimed = ClaimedChests();
  for (int chest = 0; chest < Count(videosNeeded); ++chest) {
    if (videosNeeded[chest] <= UserStatisticsData_Utility::GetAdNumber() && !Contains(claimed, ToText(chest)))
      return true;
  }
  return false;
}
