// Holds the game's data: the config tables and the player's save.
#pragma once

#include <memory>

#include "kernel/ModuleBase.h"

class LocalDataHandler;
class LocalizationDataHandler;
class PlatformSettingDataHandler;
class UserDataHandler;

class DataModule : public Module<DataModule> {
 public:
  DataModule();

  void Init() override { InitOver(); }
  /// Logs the platform account in, once it and the save are both there.
  void ModuleUpdate() override;
  /// For a soft restart: empty tables and no save. The old ones stay readable until the frame ends.
  void Reset();

  Ptr<UserDataHandler> GetUser() const { return user; }
  Ptr<LocalDataHandler> GetLocal() const;
  Ptr<LocalizationDataHandler> GetLz() const;
  Ptr<PlatformSettingDataHandler> GetPlatform() const;

 private:
  std::shared_ptr<UserDataHandler> user;
  bool isLogin = false;
};
