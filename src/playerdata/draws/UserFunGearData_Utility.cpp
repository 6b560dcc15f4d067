/*
 * Runs the gear draw and keeps its daily video state. The saved draw count decides the draw level,
 * the level names a prize pool, and a weighted pick from that pool becomes a reward key that the
 * inventory turns into items. Keys queued in GameKnowledgeData::funGetMustGet take the place of
 * the pick. Drawing does not raise lotteryCount or the daily count here, so the caller has to
 * record both.
 */
#include "playerdata/draws/UserFunGearData_Utility.h"

#include "config/tables/lottery/LotteryData.h"
#include "ecs/game/GameCore.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "playerdata/draws/DailyVideoDraws.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/save/UserData.h"

namespace UserFunGearData_Utility {
namespace {

// Higher draw levels keep drawing from pool 10.
constexpr int kTopDrawLevel = 10;

// The level index counts from 0 and the pools from 1, so index 0 draws from "FunGearLottery1_".
// The result joins the prize's Bonus and a random amount, so a Bonus "X" with amount 5 gives
// "X_5".
std::string DrawRewardKey() {
  const int level = std::min(GetLotteryLevelInfo().index + 1, kTopDrawLevel);
  const auto pool = LotteryDataHandler::Instance().GetLotteryDatasById(fmt::format("FunGearLottery{}_", level));
  std::vector<float> weights;
  // The weights follow the pool's order, so the index drawn from them also names the prize.
  // Filtering one list without the other would hand out the wrong prize.
  for (const Ptr<const LotteryData> prize : pool) weights.push_back(prize->Weight);

  const Ptr<const LotteryData> prize = pool.at(UserItemData_Utility::GetRandomIndexByList(weights));
  return fmt::format("{}_{}", prize->Bonus, ToInt(GameCore::Random(prize->Amount1, prize->Amount2)));
}

}  // namespace

// Finds the last threshold that the draws have reached. With thresholds 0, 10, 30 and 12 draws,
// the index is 1 and the second value is 30 - 10 = 20: the full width of the level, not the draws
// still missing. At the last level that value is 0, so check it before dividing by it.
LotteryLevelInfo GetLotteryLevelInfo() {
  const std::vector<int> thresholds = GameRuleDataHandler::Instance().GetFunGearLvList();
  const int draws = UserDoc().funGear.lotteryCount;
  int index = 0;
  while (index + 1 < Count(thresholds) && thresholds[index + 1] <= draws) ++index;
  return {index, index + 1 < Count(thresholds) ? thresholds[index + 1] - thresholds[index] : 0};
}

ItemList LotteryFunGear() {
  // Takes the queued keys and empties the queue in one step, so the next draw does not grant them
  // again. One draw hands out everything queued.
  std::vector<std::string> keys = std::exchange(GameKnowledgeData::funGetMustGet, {});
  if (keys.empty()) keys.push_back(DrawRewardKey());
  return UserItemData_Utility::GetItemsByKeyList(keys, true);
}

int GetDayLottery() { return kGearVideoDraws.CountToday(); }
// Adds one to the saved count and does not start the cooldown, which SetFunGearByVideTime does
// separately.
void SetDayLottery() { kGearVideoDraws.SetCountToday(GetDayLottery() + 1); }
void ReSetDayLottery() { kGearVideoDraws.SetCountToday(0); }
void SetFunGearByVideTime() { kGearVideoDraws.StartCooldown(); }
int64_t GetFunGearByVideTime() { return kGearVideoDraws.CooldownEnd(); }
bool GetLotteryIsShowRedPoint() { return kGearVideoDraws.IsDrawWaiting(); }

void SetFunGearChestGet(int index) { kGearVideoDraws.ClaimChest(index); }
std::vector<std::string> GetFunGearGetData() { return kGearVideoDraws.ClaimedChests(); }
void RefreshData() { kGearVideoDraws.ResetChests(); }

}  // namespace UserFunGearData_Utility
