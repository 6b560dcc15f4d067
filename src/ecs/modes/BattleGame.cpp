/*
 * Carries a battle from loading to exit, driven by the Mode that the derived class passed in.
 * NecessaryRes must run before ExitGame, since it fills the pack list that is released there.
 */
#include "ecs/modes/BattleGame.h"

#include "ecs/factory/EcsPrefabUtility.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "kernel/resources/ResModule.h"
#include "kernel/ui/UI_Utility.h"

ResDataGroup BattleGame::NecessaryRes() {
  ResDataGroup group;
  group.AddTag(ResTag::kGame, [](ResDataCreator& set) {
    EcsPrefabUtility::LoadAllPrefabRes(set, "Base");
    EcsPrefabUtility::LoadAllPrefabRes(set, "UI");
  });
  expackList = ExtraPacks();
  for (const std::string& pack : expackList) {
    // The callback refers to the string inside expackList, so that list must not change while the
    // group may still call it.
    group.AddTag(pack, [&pack](ResDataCreator& set) { EcsPrefabUtility::LoadAllPrefabRes(set, pack); });
  }
  return group;
}

void BattleGame::InitEcsSystem() {
  for (const auto& [system, modes] : SystemOrder::kBattle) {
    // Modes are bits: a duel (4) skips a system marked kWithBoard (3), as 3 & 4 is 0.
    if (modes & mode.systems) AddSystem(system);
  }
}

void BattleGame::LoadProgress(int percent) { UI_Utility::ShowLoading(percent); }

void BattleGame::Start() {
  MyTime::timeScale = 1;
  Debuger::Log("开始游戏了");
  UI_Utility::HideLoading();
  EcsPrefabUtility::CreatPrefabEntity(mode.ruleTemplate);
  GameKnowledgeData::escGameLocate = mode.location;
}

void BattleGame::ExitGame() {
  MyTime::timeScale = 1;
  ResModule::Instance()->ReleaseByTag(ResTag::kIcon);
  for (const std::string& pack : expackList) ResModule::Instance()->ReleaseByTag(pack);
  GameKnowledgeData::escGameLocate.clear();
}
