/*
 * Works out what a campaign battle pays, without granting it. The stage's coins, experience and
 * cards are scaled by the waves reached and written as text keys, which become items. Income
 * entries then raise the coins, before the extras for a win or a loss are added, so coins among
 * those extras are not raised.
 */
#include "battle/ai/campaign/BattleRewards.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/StageData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/LevelComponent.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/progression/HeroGrowth.h"
#include "playerdata/stages/StageProgress.h"
#include "playerdata/stages/StageRewards.h"

namespace {

// Rounds down: 100 coins at wave 3 of 7 pay 42. A level without waves pays 0 instead of dividing
// by zero.
int ShareOf(int whole, const LevelComponent& level) {
  if (level.maxWave <= 0) return 0;
  return FloorToInt(static_cast<float>(whole) / static_cast<float>(level.maxWave) * static_cast<float>(level.nowWave));
}

std::vector<std::string> DrawHeroCardKeys(int cardCount) {
  const std::vector<std::string> heroes = UserHeroData_Utility::GetUnlockHeroList();
  OrderedMap<std::string, int> cards;
  // The same hero can be drawn again, which raises its count, so each hero gets one key with its
  // total. With no hero unlocked there are no cards.
  for (int i = 0; i < cardCount && !heroes.empty(); ++i) ++cards[Random::Pick(heroes)];
  std::vector<std::string> keys;
  for (const auto& [hero, count] : cards) keys.push_back(fmt::format("Hero_{}_{}", hero, count));
  return keys;
}

/// Each entry raises what the ones before it have left.
int WithIncome(int coins, const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    if (!Contains(entry, "Income")) continue;
    // The number stands between the first two underscores; text that is no number counts as 0 and
    // leaves the coins alone. If F1 were 100, incomes of 20 and 10 would turn 1000 coins into
    // 1200, then 1320.
    const float income = TryParseFloat(BeforeFirst(AfterFirst(entry, '_'), '_')).value_or(0);
    coins = ToInt((income / GameRule("Income").F1 + 1) * static_cast<float>(coins));
  }
  return coins;
}

void ApplyIncome(ItemList& rewards, const std::vector<std::string>& entries) {
  int coins = 0;
  // Takes out every coin item and sums the counts, so that income applies once to the total. One
  // purse goes back in, even for 0 coins.
  std::erase_if(rewards, [&coins](const ItemPtr& item) {
    if (item->type != UserItemType::Coin) return false;
    coins = SaturatingAdd(coins, item->count);
    return true;
  });
  const ItemPtr purse = rewards.emplace_back(std::make_shared<UserItemData>());
  purse->uuid = purse->type = purse->tableID = UserItemType::Coin;
  purse->count = WithIncome(coins, entries);
}

}  // namespace

ItemList DrawBattleRewards(const LevelComponent& level, const FormationComponent& board, bool isWin) {
  using namespace UserStageData_Utility;
  const StageData& stage = *StageDataHandler::Instance().Get(level.nowLevelID);
  std::vector<std::string> keys{"Coin_" + ToText(ShareOf(stage.Coin, level)),
                                "Exp_" + ToText(ShareOf(stage.Exp, level))};
  Append(keys, DrawHeroCardKeys(ShareOf(stage.Card, level)));
  // RuleGameOver draws the rewards before it records the win, so this check sees the progress from
  // before the battle.
  if (isWin && !IsUnlock(stage.ID)) Append(keys, stage.PassReward);

  ItemList rewards = UserItemData_Utility::GetItemsByKeyList(keys, false);
  ApplyIncome(rewards, board.entryList);
  Append(rewards,
         isWin ? GetFirstPassRewards(stage.ID) : GetFailedRewards(stage.ID, level.nowWave, GetMaxWave(stage.ID)));
  return UserItemData_Utility::MergeItem(rewards);
}
