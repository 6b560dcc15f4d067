#include "ecs/game/GameCore.h"

#include "battle/presentation/scene/LoggerCollect.h"
#include "ecs/modes/EcsGameStarter.h"
#include "engine/core/Time.h"
#include "engine/window/Application.h"
#include "kernel/MyTime.h"

namespace {

constexpr float kLongestFrame = 0.0333f;

// Not a smart pointer: a core that is still there when the program ends must not be torn down among the statics.
GameCore* runningCore = nullptr;

/// Once a run: the collector outlives soft restarts, and with it the limit on reports.
void CollectErrors() {
  static Ref<Node> collector;
  if (collector.IsAlive()) return;
  collector = Node::Create("LoggerCollect");
  collector->KeepAcrossScenes();
  collector->Add<LoggerCollect>();
}

}  // namespace

void GameCore::Create() {
  CreateIdle();
  CollectErrors();
  StartCore();
}

void GameCore::CreateIdle() {
  Shutdown();
  GameCore* const core = runningCore = new GameCore;
  Application::onUpdate.Add(core, [core] { core->Update(); });
  Application::onLateUpdate.Add(core, [core] { core->LateUpdate(); });
  Application::onQuit.Add(core, [] { Shutdown(); });
}

void GameCore::Shutdown() {
  GameCore* const core = runningCore;
  if (!core || core->IsDestroyed()) return;
  core->MarkDestroyed();
  core->ecsGameManager.DestoryGame();  // Its removal events still ask for the world.
  runningCore = nullptr;
  FreeAtFrameEnd(std::unique_ptr<GameCore>(core));
}

Ptr<GameCore> GameCore::Instance() { return runningCore; }

Ptr<EcsGameManager> GameCore::EcsMgr() { return runningCore ? &runningCore->ecsGameManager : nullptr; }

Ptr<EcsWorld> GameCore::World() { return runningCore ? runningCore->ecsGameManager.World() : nullptr; }

Ptr<GameElementCreator> GameCore::Elements() { return EcsMgr()->nowGame()->gameElementCreator(); }

void GameCore::StartCore() { EcsGameStarter::StartGame(); }

void GameCore::Update() {
  for (int pass = 0; pass < MyTime::updateTime; ++pass) {
    ecsGameManager.Update();
    nowFixedTime += std::min(Time::UnscaledDelta(), kLongestFrame);
    if (nowFixedTime >= Time::kFixedStep) {
      nowFixedTime -= Time::kFixedStep;
      ecsGameManager.FixedUpdate();
    }
  }
}

void GameCore::LateUpdate() { ecsGameManager.LateUpdate(); }
