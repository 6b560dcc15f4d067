/*
 * Runs the lobby as a game mode of its own, with a single entity made in code instead of a rule
 * template. Loading shows the progress screen, and Start hides it before the lobby's component is
 * added.
 */
#include "ecs/modes/LobbyGame.h"

#include "ecs/components/LobbyUIComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "ecs/modes/SystemOrder.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "kernel/Debuger.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/resources/ResModule.h"
#include "kernel/ui/UI_Utility.h"

std::string LobbyGame::GetScenePath() { return ScenePath("CoverScene/CoverScene"); }

// Loads just the "UI" templates; the "Base" ones are left to the battles.
ResDataGroup LobbyGame::NecessaryRes() {
  return ResDataGroup().AddTag(ResTag::kGame,
                               [](ResDataCreator& set) { EcsPrefabUtility::LoadAllPrefabRes(set, "UI"); });
}

void LobbyGame::InitEcsSystem() {
  Debuger::Log("添加系统");
  for (const std::string_view system : SystemOrder::kLobby) AddSystem(system);
}

void LobbyGame::LoadProgress(int percent) { UI_Utility::ShowLoading(percent); }

void LobbyGame::Start() {
  UI_Utility::HideLoading();
  world.CreatEntity()->Add<LobbyUIComponent>();
  AudioModule::Instance()->PlayMusic(ResPath::GetSound("LobbyBGM"));
  GameKnowledgeData::escGameLocate = "lobby";
}

void LobbyGame::ExitGame() {
  // Icons are released on leaving, as a battle does too, so the next mode has to load its own.
  ResModule::Instance()->ReleaseByTag(ResTag::kIcon);
  GameKnowledgeData::escGameLocate.clear();
}
