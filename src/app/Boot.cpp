/*
 * Reads the settings, resets the clock and the lock-step random seed, then builds a kernel of
 * modules and starts it. The kernel sits in a file-level pointer, so it outlives BootGame and
 * stays until the engine's shutdown event runs EndGame. Settings come first, so a bad one throws
 * before any module exists.
 */
#include "app/Boot.h"

#include "config/BuildSettings.h"
#include "config/ConfigModule.h"
#include "config/DataModule.h"
#include "config/InitModule.h"
#include "ecs/game/GameCore.h"
#include "engine/assets/Assets.h"
#include "engine/window/Application.h"
#include "engine/window/Engine.h"
#include "kernel/KernelContr.h"
#include "kernel/LockStepRandom.h"
#include "kernel/MyTime.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/input/InputModule.h"
#include "kernel/resources/ResModule.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/global/SaveNoticeUI.h"
#include "services/platform/PlatformModule.h"
#include "services/requests/NetModule.h"
#include "toolkit/Root.h"

namespace {

constexpr std::string_view kSettingsAddress = "settings.json";

std::unique_ptr<KernelContr> kernel;

// Overrides are set after the file has been parsed, so they win over it. A parse error, an unknown
// field or a refused override leaves here as a StartError.
BuildSettings ReadSettings(const LaunchOptions& options) {
  if (!Assets::Exists(kSettingsAddress)) throw StartError(Assets::PathOf(kSettingsAddress).string() + " is missing.");
  try {
    auto settings = json::Parse<BuildSettings>(Assets::ReadText(kSettingsAddress), json::Unknown::Reject);
    for (const auto& [name, value] : options.settings) settings.Set(name, value);
    return settings;
  } catch (const std::exception& mistake) {
    throw StartError(std::string("Bad settings: ") + mistake.what());
  }
}

// The core and the UI root go down while the kernel still exists; the kernel is released last.
void EndGame() {
  Application::SetCloseQuestion(nullptr);
  GameCore::Shutdown();
  ui::Root::Shutdown();
  kernel.reset();
}

}  // namespace

void BootGame(const LaunchOptions& options) { BootGame(options, std::make_unique<InitModule>()); }

void BootGame(const LaunchOptions& options, std::unique_ptr<InitModule> startUp) {
  const BuildSettings settings = ReadSettings(options);
  MyTime::Reset();
  LockStepRandom::SetSeed(0);

  kernel = std::make_unique<KernelContr>();
  kernel->AddModule(std::make_unique<ConfigModule>(settings.main, settings.game));
  kernel->AddModule(std::make_unique<ResModule>());
  kernel->AddModule(std::make_unique<AudioModule>());
  kernel->AddModule(std::make_unique<InputModule>());
  kernel->AddModule(std::make_unique<DataModule>());
  kernel->AddModule(std::make_unique<UIModule>());
  kernel->AddModule(std::make_unique<NetModule>());
  kernel->AddModule(std::make_unique<PlatformModule>());
  // The start-up module joins after the eight others, and the kernel takes ownership of it.
  kernel->AddModule(std::move(startUp));
  Application::onShutdown.Add(*kernel, EndGame);
  Application::SetCloseQuestion(SaveNoticeUI::AskBeforeClosing);
  kernel->Start();
}
