/*
 * Takes over both setting records at construction and settles the language when it starts. With
 * autoLanguage off, the language from the settings stands.
 */
#include "config/ConfigModule.h"

#include "config/DeviceLanguage.h"
#include "config/vocabulary/LanguageCfType.h"
#include "engine/core/Console.h"
#include "engine/store/KeyValueStore.h"
#include "engine/window/Application.h"
#include "kernel/Debuger.h"
#include "kernel/ui/FPSCounterUsingOnGUI.h"
#include "services/platform/PlatformModule.h"

ConfigModule::ConfigModule(MainConfig main, MyGameConfig game)
    : Module("配置模块"), mainConfig(std::move(main)), myGameConfig(game) {
  // These flags are static and so belong to no record. They start as false here, and
  // LocalDataHandler::Init may later set abtest2_b and abtest5_b from the stored groups.
  MyGameConfig::abtest1_b = MyGameConfig::abtest2_b = MyGameConfig::abtest5_b = false;
  MyGameConfig::isRogeChoose = MyGameConfig::isCommando = false;
}

void ConfigModule::Init() {
  if (mainConfig.isShowFPS) frameRateCounter = std::make_unique<FPSCounterUsingOnGUI>();
  Console::Debug("当前文化名称：{}", Application::SystemLanguage());
  if (mainConfig.autoLanguage) mainConfig.language = ChooseLanguage();
  PlatformModule::TrackInit();
  InitOver();
}

// The first rule that applies wins: the WECHAT platform gets ZH_CN whatever else is stored, then
// comes a non-empty "LangSetting", then the device's locale.
std::string ConfigModule::ChooseLanguage() const {
  Console::Debug("系统语言:{}", Application::SystemLanguage());
  if (Platform_IsWx()) return LanguageCfType::ZH_CN;

  KeyValueStore& store = KeyValueStore::Instance();
  if (std::string chosen = store.GetText("LangSetting"); !chosen.empty()) return chosen;

  const DeviceLanguage::Choice device = DeviceLanguage(Application::SystemLanguage()).GameLanguage();
  Debuger::Log(fmt::format("当前语言为{}", device.logName));
  store.SetText("PlayerName", std::string(device.code));
  return std::string(device.code);
}
