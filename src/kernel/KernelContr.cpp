/*
 * Starts modules in the order they were added and updates them every frame. Start makes the first
 * attempt and Update repeats it until the last module reports isInitOver. The first kernel started
 * becomes the shared instance, while the module getters pass on each module's own instance.
 */
#include "kernel/KernelContr.h"

#include "config/ConfigModule.h"
#include "config/DataModule.h"
#include "config/InitModule.h"
#include "ecs/game/GameCore.h"
#include "engine/core/Console.h"
#include "engine/core/Resettable.h"
#include "engine/window/Application.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/input/InputModule.h"
#include "kernel/resources/ResModule.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "services/platform/PlatformModule.h"
#include "services/requests/NetModule.h"

namespace {
Ref<KernelContr> runningKernel;
}

Ptr<KernelContr> KernelContr::Instance() { return runningKernel; }

// A vector does not promise to destroy its last element first, hence the loop.
KernelContr::~KernelContr() {
  MarkDestroyed();
  while (!modules.empty()) modules.pop_back();  // Later modules rely on earlier ones.
}

void KernelContr::Start() {
  if (!runningKernel) runningKernel = this;
  Application::onUpdate.Add(this, [this] { Update(); });
  ModulesInitUpdate();
}

void KernelContr::Update() {
  ModulesInitUpdate();
  for (const std::unique_ptr<ModuleBase>& module : modules) Guarded([&] { module->ModuleUpdate(); });
  CallbackOnUpdate.Emit();
}

void KernelContr::ModulesInitUpdate() {
  if (isModulesInitOver) return;
  // The first module has none to wait for. If the second of three finishes its Init only later,
  // this call stops with startedCount at 2, and the third starts in a later call. Modules that
  // finish at once all start in one call.
  while (startedCount == 0 || modules[startedCount - 1]->isInitOver) {
    if (startedCount == modules.size()) {
      isModulesInitOver = true;
      Console::Warning("[所有模块初始化完毕]");
      return;
    }
    ModuleBase& next = *modules[startedCount++];
    // Published first, so that code run by Init can already reach the module through Instance().
    next.Publish();
    next.Init();
  }
}

void KernelContr::RegisterUpdateCallback(Action callback) {
  // Needs a started kernel, since Instance() is null until Start.
  Instance()->CallbackOnUpdate.Add(Instance(), std::move(callback));
}

void KernelContr::Restart() {
  // Screens may still read the ended game's world, the tables and the save while they close.
  if (const Ptr<EcsGameManager> games = GameCore::EcsMgr()) games->DestoryGame();
  UIModuler()->HideAllUI();
  GameCore::Shutdown();
  DataModuler()->Reset();
  // Must precede StartAgain, or it would wipe what the new start sets up.
  OnResetStatics().Emit();
  UI_Utility::ShowLoading(100);
  // The modules stay alive, and isModulesInitOver stays true, so the kernel does not run their
  // Init again.
  InitModuler()->StartAgain();
}

Ptr<InitModule> KernelContr::InitModuler() { return InitModule::Instance(); }
Ptr<ResModule> KernelContr::ResModuler() { return ResModule::Instance(); }
Ptr<DataModule> KernelContr::DataModuler() { return DataModule::Instance(); }
Ptr<AudioModule> KernelContr::AudioModuler() { return AudioModule::Instance(); }
Ptr<UIModule> KernelContr::UIModuler() { return UIModule::Instance(); }
Ptr<PlatformModule> KernelContr::PlatformModuler() { return PlatformModule::Instance(); }
Ptr<InputModule> KernelContr::InputModuler() { return InputModule::Instance(); }
Ptr<NetModule> KernelContr::NetModuler() { return NetModule::Instance(); }
Ptr<ConfigModule> KernelContr::Config() { return ConfigModule::Instance(); }
