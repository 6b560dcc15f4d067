/*
 * Gives each battle mode its rule template, systems, scene and extra packs. The campaign takes
 * scene and packs from the chosen stage's row, while the other two use fixed ones, apart from the
 * duel's choice between two looks. Campaign and endless also add the packs of the player's king.
 */
#include "ecs/modes/BattleModes.h"

#include "config/tables/stages/StageData.h"
#include "config/tables/units/HeroData.h"
#include "ecs/factory/PrefabName.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/stages/UserStageData_Utility.h"

namespace {

constexpr char kLateEnemiesPack[] = "Chapter7";

// Takes the list by value and appends to that copy, so the stage table's own list stays unchanged.
// Without a king item, or a hero row for it, the packs come back as they were.
std::vector<std::string> WithKingPacks(std::vector<std::string> packs) {
  const auto king = UserItemData_Utility::GetItem(UserKingData_Utility::GetGroupKing());
  if (!king) return packs;
  if (const auto row = HeroDataHandler::Instance().Get(king->tableID)) Append(packs, row->ExPacks);
  return packs;
}

}  // namespace

MainGame::MainGame() : BattleGame({"MainGame", "main", PrefabName::Base_MyRule, SystemOrder::kCampaign}) {}

Ptr<const StageData> MainGame::ChosenStage() {
  return StageDataHandler::Instance().Get(UserStageData_Utility::GetChooseStage());
}

std::string MainGame::GetScenePath() {
  // Needs a stage that exists, which StartMainGame checks before it starts this mode. A SceneRes
  // of "A" with degree 2 gives "GameScene/A_2".
  const std::string scene = fmt::format("{}_{}", ChosenStage()->SceneRes, UserStageData_Utility::GetChooseDegree());
  Console::Debug("id:{}", scene);
  return ScenePath("GameScene/" + scene);
}

std::vector<std::string> MainGame::ExtraPacks() const { return WithKingPacks(ChosenStage()->ExPacks); }

InftGame::InftGame() : BattleGame({"InftGame", "inft", PrefabName::Base_MyRuleInft, SystemOrder::kEndless}) {}

std::string InftGame::GetScenePath() { return ScenePath("GameScene/GameScene_G"); }

std::vector<std::string> InftGame::ExtraPacks() const { return WithKingPacks({kLateEnemiesPack}); }

OnOGame::OnOGame() : BattleGame({"OnOGame", "ono", PrefabName::Base_MyRuleOno, SystemOrder::kDuel}) {}

std::string OnOGame::GetScenePath() {
  const std::string event = UserActivity_Utility::GetPreferredOpenTimeActivityTypeOrDefault();
  // Only index 1 selects the second scene; every other index falls back to the first.
  const bool hasSecondLook = UserActivity_Utility::GetTimeActivityCoverBtnVisualIndex(event) == 1;
  return ScenePath(hasSecondLook ? "GameScene/GameScene_MXTwo" : "GameScene/GameScene_MX");
}

std::vector<std::string> OnOGame::ExtraPacks() const { return {kLateEnemiesPack}; }

void OnOGame::ExitGame() {
  // Set in this mode alone; the shared clean-up still has to follow.
  UICommon_Utility::backfromGame = gameName;  // The lobby then returns to the event.
  BattleGame::ExitGame();
}
