/*
 * Keeps plain counters in the `v` of key/value records, and a short history of payment modes,
 * stored as text, in the `list` of one more. Nothing here calls SaveData.
 */
#include "playerdata/tasks/TaskCounters.h"

#include "config/tables/rules/GameRuleData.h"
#include "kernel/Debuger.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/RecordLists.h"

namespace UserTaskData_Utility {

constexpr char kBattlePaymentsKey[] = "InGameGemOrVideoStatis";

float GetSingleTaskCount(std::string_view kvType) { return GetUserKVData(kvType)->v; }
void AddSingleTaskCount(std::string_view kvType, float addValue) { EditUserKVData(kvType)->v += addValue; }
void ClearSingleTaskCount(std::string_view kvType) { EditUserKVData(kvType)->v = 0; }

void SetInGameGemOrVideoStatis(int mode) {
  const Ptr<const GameRuleData> rule = GameRuleDataHandler::Instance().Get("BattleAdtoGem");
  if (!rule) return;
  const int remembered = ParseInt(rule->F6);
  std::vector<std::string>& payments = EditUserKVData(kBattlePaymentsKey)->list;
  payments.push_back(ToText(mode));
  // The oldest entry is at the front. With a limit of 3, adding 2 to 0, 1, 1 leaves 1, 1, 2.
  if (Count(payments) > remembered) payments.erase(payments.begin());
}

int GetInGameGemOrVideoStatis(bool videoOrGem) {
  // The flag cannot be cast to the enum, as video is 0 and gems are 1. Coin payments are not
  // counted, yet they push older entries out.
  const int mode = videoOrGem ? kPaidByVideo : kPaidByGem;
  const int count = CountOf(GetUserKVData(kBattlePaymentsKey)->list, ToText(mode));
  Debuger::Log(fmt::format("InGameGemOrVideoStatis 获得：{} 是视频：{}", count, videoOrGem));
  return count;
}

}  // namespace UserTaskData_Utility
