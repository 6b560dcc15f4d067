// The one way to the platform's services: videos, sign-in, rating, A/B values and analytics.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/JsonValue.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Routine.h"
#include "kernel/ModuleBase.h"
#include "services/platform/AttributionMilestones.h"
#include "services/platform/PlatformBase.h"

class AndroidNativeBridge;
class Host;

/// What is static here needs no module, and does nothing where there is no bridge.
class PlatformModule : public Module<PlatformModule>, public AttributionMilestones {
 public:
  using ABTestValues = OrderedMap<std::string, std::string>;

  /// The account of the last sign-in answer. Like `newPlayer`, it outlasts a soft restart.
  static inline std::string openId;
  /// No stored save has been loaded in this run.
  static inline bool newPlayer = true;

  PlatformModule();
  ~PlatformModule() override;

  void Init() override;
  void ModuleUpdate() override;

  /// Null on every platform but Android.
  template <class T = PlatformBase>
  Ptr<T> GetPlatform() const {
    return As<T>(platform);
  }
  Ptr<AndroidNativeBridge> Bridge() const { return bridge; }

  void LoadConfig();
  void ShowInterstitialAd();
  void BannerAdShow();
  void BannerAdHide();
  /// Shows or hides the banner whenever another screen comes to the top.
  void BannerDel();
  void VibrateShort();
  void VibrateLong();

  /// Plays a rewarded video; without a back-end `success` runs at once. The asking screen may be gone by the answer.
  void WatchVideo(Action success, std::string_view pos, Action fail = {});
  /// Has the store take the price; without a back-end `success` runs at once. The asking screen may be gone by the
  /// answer.
  void Purchase(std::string_view productId, std::string_view name, std::string_view price, Action success,
                Action fail = {});
  void ShareBase(Action success, Action fail);
  void ShareBase(std::string_view funName, std::string_view param, TextCallback succees, TextCallback fail);
  void CustomFun(std::string_view fun, std::string_view param, TextCallback success, TextCallback fail);

  /// A sign-in ends with the choice between the local and the cloud save, if the account has one.
  static void GoogleSignIn();
  static void FacebookSignIn();
  static void AppleSignIn() {}
  static void AppleSignOut() {}
  /// Wipes the local save and restarts the game, inside the call.
  static void Signout();

  /// The plugin's own messages: a JSON object, or "function|parameter".
  static void OnMessageReceived(const std::string& message);
  void OnGetMessge(std::string_view msg);

  static void requestUserRating();
  static void jumpToFansPage();

  /// Asks for the A/B values after a few seconds, and applies them.
  void KrABTestValue(std::function<void(const ABTestValues&)> onSuccess);
  static void HandABTestValueResult(const ABTestValues& abTestValues);
  static Routine RegisterCallback(float delay, Action action);

  /// Reports the player's state on leaving, and checks the notification permission on coming back.
  static void OnApplicationPause(bool paused);
  /// Each is reported once in the life of an installation.
  static void OnPermissionAgreed();
  static void OnPermissionRejected();

  static void ThinkingData_track(std::string_view eventName, const json::Value& properties);
  static void SendTimestampToThinkingData_user_setOnce(std::string_view key, int64_t timestamp);
  static void SendTimestampToThinkingData_user_set(std::string_view key, int64_t timestamp);
  static void SendThinkingData_user_add(std::string_view key, float value);
  static void CalibrateThinkingDataTime(int64_t timestampMillis);

  /// Hooks for an analytics library inside the game. The native side does that work, so they have no effect.
  static void TrackInit() {}
  static void Login(std::string_view /*account*/) {}
  static void user_setOnce(const json::Value&) {}
  static void user_set(const json::Value&) {}
  static void user_add(const json::Value&) {}
  static void SetSuperProperties(const json::Value&) {}
  static void Track(std::string_view /*eventName*/, const json::Value&) {}

 private:
  void StartAndroid();

  std::unique_ptr<Host> host;
  std::unique_ptr<AndroidNativeBridge> bridge;
  std::unique_ptr<PlatformBase> platform;
  std::string oldUI;
};
