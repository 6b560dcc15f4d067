/*
 * Puts the platform's services behind one module that also works without a platform. On Android,
 * Init builds a host, a bridge to the host's plugin and a back-end, in that order; elsewhere all
 * three stay null. The game's calls go to the back-end if there is one, and otherwise do nothing
 * or report success at once. The analytics calls use none of these members and go straight to
 * static functions of AndroidPlatform. Each update drives the host, if there is one, and then lets
 * the banner follow the top screen.
 */
#include "services/platform/PlatformModule.h"

#include "config/ConfigModule.h"
#include "config/tables/rules/PlatformSettingData.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/store/KeyValueStore.h"
#include "engine/window/Application.h"
#include "host/Host.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UIModule.h"
#include "services/cloud/CloudSaveStore.h"
#include "services/notifications/LocalNotificationManager.h"
#include "services/platform/AndroidNativeBridge.h"
#include "services/platform/AndroidPlatform.h"

PlatformModule::PlatformModule() : Module("平台模块") {}

// Resets the static members, which would otherwise keep their values beyond this instance. The
// destructor has to be defined where Host and AndroidNativeBridge are complete types, because the
// unique_ptr members delete them.
PlatformModule::~PlatformModule() {
  openId.clear();
  newPlayer = true;
}

void PlatformModule::Init() {
  if (ConfigModule::Instance()->Platform_IsAnd()) StartAndroid();
  LocalNotificationManager::Init();
  InitOver();
}

// The bridge receives a raw pointer to the plugin inside `host`. The members are declared in the
// order host, bridge, platform and are destroyed in reverse, so the plugin outlives the bridge.
void PlatformModule::StartAndroid() {
  host = std::make_unique<Host>(KeyValueStore::Instance().Folder(), Settings().cloudPath);
  host->plugin.storeAnswer = Settings().storeAnswer;
  // Attached before the bridge and the back-end start, so that a message sent during their start
  // finds its handler.
  host->plugin.onMessage.Add(this, OnMessageReceived);
  Application::onPause.Add(this, OnApplicationPause);

  bridge = std::make_unique<AndroidNativeBridge>();
  bridge->Initialize(&host->plugin);
  platform = std::make_unique<AndroidPlatform>();
  platform->Init();
}

void PlatformModule::ModuleUpdate() {
  if (host) {
    host->Update();
    CloudSaveStore::Update();
  }
  BannerDel();
}

void PlatformModule::BannerDel() {
  if (!UIModule::Instance()) return;
  std::string topUI = UIModule::Instance()->GetNowTopUIName();
  // BannerDel runs on every update but acts only on a change of name; while the same screen stays
  // on top, the back-end is not called again.
  if (topUI == oldUI) return;

  oldUI = std::move(topUI);
  Console::Debug("当前UI{}", oldUI);
  PlatformSettingDataHandler::Instance().GetBannerType(oldUI) != 0 ? BannerAdShow() : BannerAdHide();
}

void PlatformModule::LoadConfig() {
  if (platform) platform->LoadConfig();
}

void PlatformModule::ShowInterstitialAd() {
  if (platform) platform->ShowInterstitialAd();
}

void PlatformModule::BannerAdShow() {
  if (platform) platform->BannerAdShow();
}

void PlatformModule::BannerAdHide() {
  if (platform) platform->BannerAdHide();
}

void PlatformModule::VibrateShort() {
  // The null test comes first, so that AudioModule is not needed where there is no platform.
  if (platform && AudioModule::Instance()->isVibratesOn) platform->VibrateShort();
}

void PlatformModule::VibrateLong() {
  if (platform && AudioModule::Instance()->isVibratesOn) platform->VibrateLong();
}

void PlatformModule::WatchVideo(Action success, std::string_view pos, Action fail) {
  Console::Debug("调用激励视频");
  platform ? platform->WatchVideo(success, pos, fail) : CallIfSet(success);
}

void PlatformModule::Purchase(std::string_view productId, std::string_view name, std::string_view price, Action success,
                              Action fail) {
  platform ? platform->Purchase(productId, name, price, success, fail) : CallIfSet(success);
}

// Without a back-end the share counts as done, and `success` runs at once.
void PlatformModule::ShareBase(Action success, Action fail) {
  Console::Debug("调用分享");
  platform ? platform->ShareBase(success, fail) : CallIfSet(success);
}

// Ends in the back-end's CustomFun, not in its ShareBase. Without a back-end neither callback
// runs.
void PlatformModule::ShareBase(std::string_view funName, std::string_view param, TextCallback succees,
                               TextCallback fail) {
  Console::Debug("调用自定义方法{}参数{}", funName, param);
  if (platform) platform->CustomFun(funName, param, succees, fail);
}

void PlatformModule::CustomFun(std::string_view fun, std::string_view param, TextCallback success, TextCallback fail) {
  Console::Debug("CustomFun:{}param:{}", fun, param);
  if (platform) platform->CustomFun(fun, param, success, fail);
}

void PlatformModule::OnGetMessge(std::string_view msg) {
  std::vector<std::string> parts = Split(msg, '|');
  // Makes both indexes below valid: "a" gets an empty parameter, and of "a|b|c" the c is dropped.
  parts.resize(2);
  Console::Debug("OnGetMessge:{}", parts[0]);
  if (platform) platform->CustomFun(parts[0], parts[1], nullptr, nullptr);
}

void PlatformModule::requestUserRating() { AndroidPlatform::requestUserRating(); }
void PlatformModule::jumpToFansPage() { AndroidPlatform::jumpToFansPage(); }

void PlatformModule::ThinkingData_track(std::string_view eventName, const json::Value& properties) {
  Console::Debug("上报测试{}", eventName);
  AndroidPlatform::ThinkingData_track(eventName, properties);
}

void PlatformModule::SendTimestampToThinkingData_user_setOnce(std::string_view key, int64_t timestamp) {
  AndroidPlatform::SendTimestampToThinkingData_user_setOnce(key, timestamp);
}

void PlatformModule::SendTimestampToThinkingData_user_set(std::string_view key, int64_t timestamp) {
  AndroidPlatform::SendTimestampToThinkingData_user_set(key, timestamp);
}

void PlatformModule::SendThinkingData_user_add(std::string_view key, float value) {
  AndroidPlatform::SendThinkingData_user_add(key, value);
}

void PlatformModule::CalibrateThinkingDataTime(int64_t timestampMillis) {
  AndroidPlatform::CalibrateThinkingDataTime(timestampMillis);
}
