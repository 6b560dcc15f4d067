// A player who has spent money is sometimes asked for gems where others watch a video.
#include "battle/board/offers/RogueChooseUtility.h"
#include "config/MyGameConfig.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/KVkeyType.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/game/GameCore.h"
#include "engine/core/Console.h"
#include "kernel/WeightRandom.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/tasks/TaskCounters.h"

namespace {

// A column that is not a number counts as 0.
float NumberIn(const std::string& column) { return TryParseFloat(column).value_or(0); }

/// Leans towards the way in which the player has paid lately.
bool DrawGemsByHabit(const GameRuleData& rule) {
  // The weight is a share per past purchase plus the base F2, times 1000 so that decimals survive
  // the rounding down. A share of 0.25, three purchases and an F2 of 0.5 give 1250.
  const auto weightOf = [&rule](const std::string& perPurchase, bool byVideo) {
    const auto purchases = static_cast<float>(UserTaskData_Utility::GetInGameGemOrVideoStatis(byVideo));
    return FloorToInt(1000 * (NumberIn(perPurchase) * purchases + rule.F2));
  };
  WeightRandom<bool> isGems;
  isGems.Add(true, weightOf(rule.F5, false));
  isGems.Add(false, weightOf(rule.F7, true));
  // With nothing to draw, the answer is the video.
  return !isGems.IsEmpty() && isGems.GetRandom();
}

}  // namespace

// Gems are asked for only if the player has spent enough, the draw says so and the gems suffice.
// The abtest5_b switch changes the price column, the kind of draw and whether a minimum stock of
// gems is needed.
bool RogueChooseUtility::IsVideoUseConvertAdtoGem(FormationComponent& board, bool isChoose6Gear) {
  const GameRuleData& rule = GameRule("BattleAdtoGem");
  const bool byHabit = MyGameConfig::abtest5_b;
  const auto gems = static_cast<float>(UserItemData_Utility::GetItemCount(UserItemType::Gem));
  const auto spent = GetUserKVData(KVkeyType::CumRecharge)->v;
  const float price = (byHabit ? NumberIn(rule.F8) : rule.F3) * (board.gemFresh ? 2.0f : 1.0f);

  const bool isSpender = spent > rule.F1 && (!byHabit || gems >= rule.F4);
  // F2 is a percentage here, whereas the draw by habit reads it as a base weight.
  const bool isDrawn = byHabit ? DrawGemsByHabit(rule) : GameCore::Random() <= rule.F2 * 0.01f;
  // In a row of six, gems already asked for still count as spoken for: with 30 of them predicted
  // and a price of 20, the player needs 50.
  const bool canPay = gems >= (isChoose6Gear ? static_cast<float>(board.predictAdto6GearGem + ToInt(price)) : price);
  const bool asksGems = isSpender && isDrawn && canPay;
  // Added only when gems are really asked for, so that the next offer of the row sees what is
  // left.
  if (asksGems && isChoose6Gear) board.predictAdto6GearGem += ToInt(price);
  Console::Debug("[RogueChooseUtility] IsVideoUseConvertAdtoGem gems={} spent={} price={} drawn={} result={}", gems,
                 spent, price, isDrawn, asksGems);
  return asksGems;
}
