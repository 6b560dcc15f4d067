// The root of the running game: starts the modules one after another and updates them every frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "kernel/ModuleBase.h"

class AudioModule;
class ConfigModule;
class DataModule;
class InitModule;
class InputModule;
class NetModule;
class PlatformModule;
class ResModule;
class UIModule;

class KernelContr : public Object {
 public:
  /// Null before the game boots. It lives for the whole run, so it can own routines that outlast any screen.
  static Ptr<KernelContr> Instance();

  ~KernelContr() override;

  void AddModule(std::unique_ptr<ModuleBase> module) { modules.push_back(std::move(module)); }

  /// Starts as many modules as can start now, and joins the engine's frame.
  void Start();
  void Update();
  bool IsModulesInitOver() const { return isModulesInitOver; }

  /// `callback` runs every frame, after the modules, for the rest of the run.
  static void RegisterUpdateCallback(Action callback);
  /// Ends the running game, drops tables and save, and starts up again from the login. Safe inside any handler.
  static void Restart();

  static Ptr<InitModule> InitModuler();
  static Ptr<ResModule> ResModuler();
  static Ptr<DataModule> DataModuler();
  static Ptr<AudioModule> AudioModuler();
  static Ptr<UIModule> UIModuler();
  static Ptr<PlatformModule> PlatformModuler();
  static Ptr<InputModule> InputModuler();
  static Ptr<NetModule> NetModuler();
  static Ptr<ConfigModule> Config();

 private:
  void ModulesInitUpdate();

  std::vector<std::unique_ptr<ModuleBase>> modules;
  std::size_t startedCount = 0;
  bool isModulesInitOver = false;
  Event<> CallbackOnUpdate;
};
