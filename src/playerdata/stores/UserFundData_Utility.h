// The three funds: ladders of rewards, each with a free track and two paid ones, climbed by player level, by elite and
// nightmare stages, and by endless pass points. The fund screen grants; this keeps how far each track is claimed.
#pragma once

#include <string>
#include <vector>

struct UserFundData;

namespace UserFundData_Utility {

/// Whether the save began on this install. Such players get the level fund's gem columns.
bool GetIsNewPlayer();
void SetIsNewPlayer(bool isNew);

/// Each stores the first unclaimed row of the three tracks and the two passes: level, adventure and endless fund.
void SetAllInfo(int indexList1, int indexList2, int indexList3, bool vip1, bool vip2);
void SetRiskVipData(int indexList1, int indexList2, int indexList3, bool vip1, bool vip2);
void SetEndVipData(int indexList1, int indexList2, int indexList3, bool vip1, bool vip2);
void SetFundData(const UserFundData& fundData);

/// Whether anything of the level fund has been claimed.
bool IsGetFunReward();
/// The progress of the adventure fund.
int GetAdventurePoints();

/// Whether something can be claimed. `mode` is 0 for all tracks, or 1 (free) to 3 for one.
bool IsShowFundUIRedPoint(int mode);
bool IsShowRiskVipUIRedPoint(int mode);
bool IsShowEndVipUIRedPoint(int mode);
/// The reward keys that can be claimed from the adventure fund.
std::vector<std::string> IsShowRiskVipAwardList(int mode);
/// The same for the endless fund.
std::vector<std::string> GetEndVipAwardList(int mode);

}  // namespace UserFundData_Utility
