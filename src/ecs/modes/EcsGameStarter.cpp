#include "ecs/modes/EcsGameStarter.h"

#include "config/tables/text/LocalizationData.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/game/GameCore.h"
#include "ecs/modes/BattleModes.h"
#include "ecs/modes/LobbyGame.h"
#include "ecs/progress/BattleSnapshots.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/stages/StageProgress.h"

namespace EcsGameStarter {
namespace {

void OfferToResume(std::string_view questionKey, void (*resume)(), void (*forget)()) {
  const auto decline = [forget] {
    forget();
    StartLobbyGame();
  };
  UI_Utility::ShowSureDialog(Lz().GetText(questionKey), Owned(GameCore::Instance(), resume),
                             Owned(GameCore::Instance(), decline));
}

/// A new player goes straight into the first lesson. One who came past it with the tutorials off is no new player:
/// sending them into whatever stage they had chosen would start a battle that nobody asked for.
bool OwesFirstLesson() {
  constexpr std::string_view kFirstLessonStage = "10001";
  return UserData_Utility::IsGuidance() && !UserData_Utility::IsEndGuide("InGameGuide") &&
         UserStageData_Utility::GetChooseDegree() == Difficulty::kNormal &&
         UserStageData_Utility::GetChooseStage() == kFirstLessonStage;
}

/// A battle that was left goes on as the stage and difficulty that it was, and is credited there: they become the
/// chosen ones again, as they were when it began, whatever the lobby has chosen since.
void ChooseTheStageLeft() {
  const std::shared_ptr<InGameMainSaveData> snapshot = InGameMainSaveDataUtility::Load();
  if (!snapshot) return;
  UserStageData_Utility::SetChooseDegree(snapshot->levelComData->levelDegree);
  UserStageData_Utility::SetChooseStage(snapshot->levelComData->nowLevelID);
}

}  // namespace

void StartGame() {
  UIModule::Instance()->ShowUI("AlwaysUI");
  // Loading drops a snapshot that cannot be read, so that the player is not offered one.
  if (InGameEndlessSaveDataUtility::Load()) {
    OfferToResume("EndlessUI_030", StartinftGame, InGameEndlessSaveDataUtility::Clear);
  } else if (InGameMainSaveDataUtility::Load()) {
    OfferToResume("MainModeUI_Resume", StartMainGame, InGameMainSaveDataUtility::Clear);
  } else if (OwesFirstLesson()) {
    StartMainGame();
  } else {
    StartLobbyGame();
  }
}

void StartLobbyGame() { GameCore::EcsMgr()->StartGame<LobbyGame>(); }

void StartMainGame() {
  ChooseTheStageLeft();
  if (!MainGame::ChosenStage()) return StartLobbyGame();
  GameCore::EcsMgr()->StartGame<MainGame>();
}

void StartinftGame() { GameCore::EcsMgr()->StartGame<InftGame>(); }

void StarOnOGame() { GameCore::EcsMgr()->StartGame<OnOGame>(); }

}  // namespace EcsGameStarter
