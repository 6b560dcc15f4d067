/*
 * Applies a stage start, a gear draw or a gear upgrade to the save and describes the outcome in a
 * reply. A draw is paid for by a video, by coupons or by gems, and all three ways end in
 * MakeDraws, which returns the loot for the reply. Refusals are decided before anything is
 * changed, so a failed call leaves the save as it was.
 */
#include "services/requests/rules/GameRules.h"

#include "config/tables/gears/FunGearLvData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GamePlanningData.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "playerdata/draws/UserFunGearData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"

namespace LocalRules {
namespace {

constexpr int kDrawsPerVideo = 2;
// Both the size of a ten-draw and the most coupons that one tap can use.
constexpr int kDrawsPerBatch = 10;
// Stands in as the price of a draw type that has none, so a player with fewer gems gets Notenough.
constexpr int kPriceOfUnknownDraw = 99999;

/// Each draw is counted before it is made, as the count decides its loot.
ItemList MakeDraws(int count) {
  ItemList rewards;
  for (int i = 0; i < count; ++i) {
    EditUserDoc().funGear.lotteryCount += 1;
    Append(rewards, UserFunGearData_Utility::LotteryFunGear());
  }
  // The task counter moves once, by the whole number of draws.
  UserTaskData_Utility::AddTaskTrackingID("PumpedGears", count);
  return rewards;
}

int GemPriceOf(int lotteryType) {
  const Ptr<const GameRuleData> prices = GameRuleDataHandler::Instance().Get("LotteryPrice");
  if (lotteryType == Game_Gacha::kSingleDraw) return ParseInt(prices->F6);
  if (lotteryType == Game_Gacha::kTenDraws) return ParseInt(prices->F7);
  return kPriceOfUnknownDraw;
}

Gacha_ResponeData DrawForGems(int lotteryType) {
  const int price = GemPriceOf(lotteryType);
  // This has to come before MakeDraws, which already raises the lottery count in the save.
  if (UserItemData_Utility::GetItemCount(UserItemType::Gem) < price) return {.code = NetCode::Notenough};

  ItemList rewards = MakeDraws(lotteryType == Game_Gacha::kTenDraws ? kDrawsPerBatch : 1);
  // Taken as the server takes it: these gems count for no spending task and do not fill the piggy bank.
  const ItemPtr gem = UserItemData_Utility::GetItem(UserItemType::Gem);
  // The item is changed in place and the reply carries that same item, so it shows the count after
  // payment: 300 gems at a price of 80 leave 220. The copy of `funGear` is also made after the
  // draws and holds the raised lottery count.
  if (gem) gem->count -= price;
  return {
      .rewardList = std::move(rewards), .funGear = std::make_shared<UserFunGearData>(UserDoc().funGear), .gem = gem};
}

}  // namespace

StartGame_ResponeData StartStage(const std::string& levelId, int levelDegree) {
  // In this order, as the stage is stored under the chosen difficulty.
  UserStageData_Utility::SetChooseDegree(levelDegree);
  UserStageData_Utility::SetChooseStage(levelId);
  const int energy = UserItemData_Utility::ReduceEnergyCount(UserItemType::Energy, GamePlanningData::StartSweepEnergy);

  UserTaskData_Utility::AddTaskTrackingID("PlayChapter", 1);
  // A harder stage counts twice: an elite start moves both "PlayChapter" and "PlayChapterElite".
  if (levelDegree == Difficulty::kElite) UserTaskData_Utility::AddTaskTrackingID("PlayChapterElite", 1);
  if (levelDegree == Difficulty::kNightmare) UserTaskData_Utility::AddTaskTrackingID("PlayChapterNightmare", 1);
  return {.level = levelId, .leftEnergy = energy, .energyTime = UserDoc().energy.lastTime};
}

Gacha_ResponeData DrawGears(int lotteryType) {
  if (lotteryType == Game_Gacha::kVideoDraw) return {.rewardList = MakeDraws(kDrawsPerVideo)};

  // A single draw uses up all coupons at once, up to ten: 3 coupons make 3 draws, and 14 make 10
  // and leave 4. Without coupons it costs gems, and a ten-draw costs gems even if there are
  // coupons.
  const int coupons = std::min(UserItemData_Utility::GetItemCount(UserItemType::GearCoupon), kDrawsPerBatch);
  if (lotteryType != Game_Gacha::kSingleDraw || coupons < 1) return DrawForGems(lotteryType);
  UserItemData_Utility::ReduceUserItemCount(UserItemType::GearCoupon, coupons, "FunGear");
  return {.rewardList = MakeDraws(coupons)};
}

UpgradeFunGear_ResponeData UpgradeGear(std::string_view uuid) {
  const ItemPtr gear = UserItemData_Utility::GetItem(uuid);
  // The present level picks the row, such as "Level3" for a gear of level 3. A missing gear and a
  // level without a row both end as Failed.
  const Ptr<const FunGearLvData> step =
      gear ? FunGearLvDataHandler::Instance().Get("Level" + ToText(gear->level)) : nullptr;
  if (!step) return {.code = NetCode::Failed};
  if (gear->count < step->NeedMaterial) return {.code = NetCode::Notenough};

  gear->level += 1;
  // A gear's own count is its upgrade material. The cost comes from the row of the old level: with
  // 7 in stock and 5 needed, 2 remain.
  gear->count -= step->NeedMaterial;
  return {.itemData = gear};
}

}  // namespace LocalRules
