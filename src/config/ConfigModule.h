// Holds the settings and chooses the language. It starts first, as the other modules read it.
#pragma once

#include "config/MainConfig.h"
#include "config/MyGameConfig.h"
#include "kernel/ModuleBase.h"

class ConfigModule : public Module<ConfigModule> {
 public:
  ConfigModule(MainConfig main, MyGameConfig game);

  void Init() override;

  PlatformCode Platform() const { return mainConfig.platform; }
  ::WechatType WechatType() const { return mainConfig.WechatType; }
  bool Platform_IsAnd() const { return Platform() == PlatformCode::Android; }
  bool Platform_IsIos() const { return Platform() == PlatformCode::IOS; }
  bool Platform_IsWx() const { return Platform() == PlatformCode::WECHAT; }

  MainConfig mainConfig;
  MyGameConfig myGameConfig;

 private:
  std::string ChooseLanguage() const;

  std::unique_ptr<Object> frameRateCounter;
};

/// The running game's settings.
inline MainConfig& Settings() { return ConfigModule::Instance()->mainConfig; }
inline MyGameConfig& GameSettings() { return ConfigModule::Instance()->myGameConfig; }
