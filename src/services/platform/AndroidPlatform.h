// The back-end that works through the native bridge; on the desktop, src/host answers. It has no banners,
// interstitials, sharing or vibration. Its static operations can be called on any platform, and do nothing where there
// is no bridge.
#pragma once

#include <cstdint>

#include "engine/core/JsonValue.h"
#include "services/platform/PlatformBase.h"

class AndroidPlatform : public PlatformBase {
 public:
  static Ptr<AndroidPlatform> Instance();

  /// Starts the analytics, and then the A/B query.
  void Init() override;
  /// Holds the game and its music while the video runs. Exactly one of the callbacks runs, if it is set.
  void WatchVideo(Action success, std::string_view pos, Action fail) override;
  /// Asks the store to take the price. Exactly one of the callbacks runs, if it is set.
  void Purchase(std::string_view productId, std::string_view name, std::string_view price, Action success,
                Action fail) override;

  void GetSystemData() {}
  void onInitFinished(bool, bool) {}

  /// {"Func": func, "Params": parameters}
  static std::string BuildJsonString(std::string_view func, std::string_view parameters);

  /// The outcome of a sign-in arrives as a message of its own.
  static void GoogleSignIn();
  static void FacebookSignIn();
  static void GoogleSignOut();
  /// Hands the game its own "SignOutState" message, inside the call.
  static void sendSignOutState(bool state);
  static void Signout() { sendSignOutState(true); }

  static void requestUserRating();
  static void jumpToFansPage();

  /// `properties` is an object, or null for none.
  static void SendOnApplicationPause(const json::Value& properties);
  static void ThinkingData_track(std::string_view eventName, const json::Value& properties);
  static void ThinkingData_loginWithAccountId(std::string_view accountId);
  static void SendTimestampToThinkingData_user_set(std::string_view property, int64_t timestamp);
  static void SendTimestampToThinkingData_user_setOnce(std::string_view property, int64_t timestamp);
  static void SendThinkingData_user_add(std::string_view property, float value);
  static void CalibrateThinkingDataTime(int64_t timestampMillis);
  static void TrackEventForFirebaseAndAdjust(std::string_view firebaseEventName, std::string_view adjustToken);

  /// `action` gets the answer's text, and does not run after an error.
  static void KrABTestValue(TextCallback action);
  /// False if the check itself fails.
  static bool CheckNotificationPermission();
};
