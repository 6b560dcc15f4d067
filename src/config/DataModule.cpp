/*
 * Owns the player's save handler, and passes on the config tables, which live in
 * LocalDataHandler's static set.
 */
#include "config/DataModule.h"

#include "config/tables/LocalDataHandler.h"
#include "playerdata/save/UserDataHandler.h"
#include "services/platform/PlatformModule.h"

DataModule::DataModule() : Module("数据模块"), user(std::make_shared<UserDataHandler>()) {}

void DataModule::ModuleUpdate() {
  // Checked on each update until both the openId and the save's data are there; isLogin then keeps
  // the login from being sent again.
  if (isLogin || PlatformModule::openId.empty() || !user->GetData()) return;
  PlatformModule::Login(PlatformModule::openId);
  isLogin = true;
}

void DataModule::Reset() {
  LocalDataHandler::Reset();
  // The new handler takes its place before the old one is given up, so GetUser has one to return
  // throughout.
  FreeAtFrameEnd(std::exchange(user, std::make_shared<UserDataHandler>()));
}

Ptr<LocalDataHandler> DataModule::GetLocal() const { return &LocalDataHandler::Instance(); }
Ptr<LocalizationDataHandler> DataModule::GetLz() const { return &LocalizationDataHandler::Instance(); }
Ptr<PlatformSettingDataHandler> DataModule::GetPlatform() const { return &PlatformSettingDataHandler::Instance(); }
