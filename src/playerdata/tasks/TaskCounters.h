// Plain counters in key/value records, and the history of how purchases in battle were paid.
#pragma once

#include <string_view>

namespace UserTaskData_Utility {

float GetSingleTaskCount(std::string_view kvType);
void AddSingleTaskCount(std::string_view kvType, float addValue);
void ClearSingleTaskCount(std::string_view kvType);

enum BattlePayment { kPaidByVideo = 0, kPaidByGem = 1, kPaidByCoin = 2 };
/// Remembers a BattlePayment; only the last few are kept.
void SetInGameGemOrVideoStatis(int mode);
/// How many of those were by video (true) or by gems (false).
int GetInGameGemOrVideoStatis(bool videoOrGem);

}  // namespace UserTaskData_Utility
