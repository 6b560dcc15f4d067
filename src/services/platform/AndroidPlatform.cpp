/*
 * Turns game requests into JSON texts with a "Func" field and sends them through the platform
 * module's native bridge. CallNative is the common way out; requests that need no reply use its
 * logging callbacks, while videos, purchases and the A/B query supply their own. Replies are JSON
 * texts too, and a video or purchase counts as done only if their "status" is "success". Two
 * operations bypass the bridge: sendSignOutState hands its message straight to the game, and
 * CheckNotificationPermission asks the host and has its answer at once.
 */
#include "services/platform/AndroidPlatform.h"

#include "config/ConfigModule.h"
#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "host/Host.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "services/platform/AndroidNativeBridge.h"
#include "services/platform/BridgeMessage.h"
#include "services/platform/PlatformModule.h"

namespace {

constexpr float kVideoOverlaySeconds = 5;
constexpr float kPauseOverlayHiddenSeconds = 0.5f;

void LogNativeSuccess(const std::string& answer) {
  Console::Debug("Native method call succeeded: {} bytes", answer.size());
}

void LogNativeFailure(const std::string& error) { Console::Warning("Native method call failed: {}", error); }

void CallNative(const std::string& request, TextCallback onSuccess = LogNativeSuccess,
                TextCallback onError = LogNativeFailure) {
  const Ptr<PlatformModule> module = PlatformModule::Instance();
  // Without a module or a bridge the request is dropped and neither callback runs. A bridge that
  // has no plugin does report back, through onError.
  if (module && module->Bridge()) module->Bridge()->CallNativeAsync(request, std::move(onSuccess), std::move(onError));
}

void SendFields(std::initializer_list<std::pair<std::string_view, json::Value>> fields) {
  CallNative(json::Value::Object(fields).Dump());
}

void SendFixedText(std::string_view func) {
  // Doubled braces are fmt's escape for single ones. `func` is inserted without JSON escaping, so
  // it must be a plain name; text from elsewhere belongs in BuildJsonString.
  CallNative(fmt::format("{{\r\n            \"Func\": \"{}\"\r\n        }}", func));
}

// Gives text, not an object, so the properties travel as a JSON string inside the request:
// {"gem_num":5} is sent as "Properties":"{\"gem_num\":5}". Null becomes "{}", so the field always
// holds an object's text.
std::string PropertiesText(const json::Value& properties) { return properties.IsNull() ? "{}" : properties.Dump(); }

/// Runs `outcome`, and gives the player the game back whatever it does.
void EndVideo(const Action& outcome, bool pausedBattle) {
  // Guarded, because an exception from the callback would otherwise skip the lines below and leave
  // the overlay up and the music stopped.
  if (outcome) Guarded(outcome);
  UI_Utility::HideShortWait();
  AudioModule::Instance()->ContinueMusic();
  if (pausedBattle) UI_Utility::HideShortPauseWait();
}

bool WasWatched(const std::string& answer) {
  // Text that is not JSON becomes a null value instead of an exception, since EndVideo still has
  // to run after this.
  const json::Value fields = json::TryParse<json::Value>(answer).value_or(nullptr);
  const std::string status = BridgeMessage::TextOf(fields["status"]);
  Console::Debug("WatchVideo Native method call succeeded: {}", status);

  if (status == "success") Console::Debug("WatchVideo 观看成功");
  if (status == "cancel") Console::Debug("WatchVideo 观看取消");
  if (status.empty()) Console::Warning("WatchVideo Native method call failed: the answer has no status");
  if (status == "noAds") {
    Console::Warning("WatchVideo fail 暂无视频");
    UI_Utility::ShowTip("WatchVideo fail", true);
  }
  // "cancel", "noAds", a missing status and an unknown one all count as not watched, so the
  // caller's fail action runs.
  return status == "success";
}

}  // namespace

Ptr<AndroidPlatform> AndroidPlatform::Instance() {
  const Ptr<PlatformModule> module = PlatformModule::Instance();
  return module ? module->GetPlatform<AndroidPlatform>() : nullptr;
}

void AndroidPlatform::Init() {
  // The A/B query hangs on the success callback: if the analytics fail to start, the failure is
  // logged and no query follows.
  CallNative(BuildJsonString("initAnalytics", ""), [](const std::string&) {
    Console::Debug("initAnalytics Native method call succeeded");
    PlatformModule::Instance()->KrABTestValue([](const PlatformModule::ABTestValues& values) {
      Console::Debug("KrABTestValue: {}", json::Stringify(values));
    });
  });
}

void AndroidPlatform::WatchVideo(Action success, std::string_view pos, Action fail) {
  UI_Utility::ShowShortWait("", kVideoOverlaySeconds, 0);
  AudioModule::Instance()->StopMusic();
  // Asked once and kept for the answer, so that EndVideo hides the pause overlay exactly when it
  // was shown here, even if the game's state has changed since.
  const bool pausesBattle = UI_Utility::IsWatchVideoNeedShowPauseTime();
  if (pausesBattle) UI_Utility::ShowShortPauseWait(kPauseOverlayHiddenSeconds);

  // Captures by value, since the answer arrives after WatchVideo has returned. For
  // {"status":"cancel"}, WasWatched gives false and EndVideo gets `fail`.
  const auto onAnswer = [=](const std::string& answer) { EndVideo(WasWatched(answer) ? success : fail, pausesBattle); };
  const auto onError = [=](const std::string& error) {
    Console::Warning("WatchVideo Native method call failed: {}", error);
    EndVideo(fail, pausesBattle);
  };
  CallNative(BuildJsonString("WatchVideo", pos), onAnswer, onError);
}

void AndroidPlatform::Purchase(std::string_view productId, std::string_view name, std::string_view price,
                               Action success, Action fail) {
  const auto onAnswer = [=](const std::string& answer) {
    const json::Value fields = json::TryParse<json::Value>(answer).value_or(nullptr);
    // A reply that cannot be parsed or has another status ends in `fail`, as a native error does.
    CallIfSet(BridgeMessage::TextOf(fields["status"]) == "success" ? success : fail);
  };
  // `productId` is only a view and its text may be gone when the error arrives, so the lambda
  // keeps a string of its own.
  const auto onError = [=, id = std::string(productId)](const std::string& error) {
    Console::Debug("Purchase of {} not made: {}", id, error);
    CallIfSet(fail);
  };
  CallNative(
      json::Value::Object({{"Func", "Purchase"}, {"ProductId", productId}, {"Name", name}, {"Price", price}}).Dump(),
      onAnswer, onError);
}

std::string AndroidPlatform::BuildJsonString(std::string_view func, std::string_view parameters) {
  return json::Value::Object({{"Func", func}, {"Params", parameters}}).Dump();
}

void AndroidPlatform::GoogleSignIn() { SendFixedText("GoogleSignIn"); }
void AndroidPlatform::FacebookSignIn() { SendFixedText("FacebookSignIn"); }
void AndroidPlatform::GoogleSignOut() { SendFixedText("GoogleSignOut"); }

void AndroidPlatform::sendSignOutState(bool state) {
  // "State" is the text "true" or "false", not a JSON boolean. The message goes to the handler
  // directly, so it needs no bridge.
  PlatformModule::OnMessageReceived(
      json::Value::Object({{"Func", "SignOutState"}, {"State", state ? "true" : "false"}}).Dump());
}

void AndroidPlatform::requestUserRating() { CallNative(BuildJsonString("requestUserRating", Settings().storeId)); }
void AndroidPlatform::jumpToFansPage() { CallNative(BuildJsonString("jumpToFansPage", Settings().fansPageLink)); }

void AndroidPlatform::SendOnApplicationPause(const json::Value& properties) {
  SendFields({{"Func", "SendOnApplicationPause"}, {"Properties", PropertiesText(properties)}});
}

void AndroidPlatform::ThinkingData_track(std::string_view eventName, const json::Value& properties) {
  SendFields({{"Func", "ThinkingData_track"}, {"EventName", eventName}, {"Properties", PropertiesText(properties)}});
}

void AndroidPlatform::ThinkingData_loginWithAccountId(std::string_view accountId) {
  CallNative(BuildJsonString("ThinkingData_loginWithAccountId", accountId));
}

void AndroidPlatform::SendTimestampToThinkingData_user_set(std::string_view property, int64_t timestamp) {
  SendFields({{"Func", "SendTimestampToThinkingData_user_set"}, {"Property", property}, {"Timestamp", timestamp}});
}

void AndroidPlatform::SendTimestampToThinkingData_user_setOnce(std::string_view property, int64_t timestamp) {
  SendFields({{"Func", "SendTimestampToThinkingData_user_setOnce"}, {"Property", property}, {"Timestamp", timestamp}});
}

void AndroidPlatform::SendThinkingData_user_add(std::string_view property, float value) {
  // Widening keeps the float's exact value: 0.5f stays 0.5, while 0.1f becomes about
  // 0.10000000149.
  SendFields({{"Func", "SendThinkingData_user_add"}, {"Property", property}, {"Number", static_cast<double>(value)}});
}

void AndroidPlatform::CalibrateThinkingDataTime(int64_t timestampMillis) {
  SendFields({{"Func", "ThinkingData_calibrateTime"}, {"Timestamp", timestampMillis}});
}

void AndroidPlatform::TrackEventForFirebaseAndAdjust(std::string_view firebaseEventName, std::string_view adjustToken) {
  SendFields({{"Func", "TrackEventForFirebaseAndAdjust"},
              {"FirebaseEventName", firebaseEventName},
              {"AdjustToken", adjustToken}});
}

void AndroidPlatform::KrABTestValue(TextCallback action) {
  // The lambda replaces the default success callback and therefore logs the answer itself. Errors
  // keep the default, which only logs.
  CallNative(R"({"Func":"KrABTestValue"})", [action](const std::string& answer) {
    LogNativeSuccess(answer);
    CallIfSet(action, answer);
  });
}

bool AndroidPlatform::CheckNotificationPermission() {
  try {
    // Without a host the answer is false, the same as a missing permission.
    return Host::Instance() && Host::Instance()->notifications.hasNotificationPermission();
  } catch (const std::exception& error) {
    Console::Error("CheckNotificationPermission error: {}", error.what());
    return false;
  }
}
