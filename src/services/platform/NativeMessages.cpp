// The messages that the plugin sends of its own accord, and the sign-in and sign-out that they complete.
// Each handler reads all its fields before it changes anything, so that a malformed message has no effect on the save.
#include "config/ConfigModule.h"
#include "config/DataModule.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/Console.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "kernel/KernelContr.h"
#include "kernel/ui/UI_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"
#include "services/LoadedSave.h"
#include "services/analytics/SystemEvents.h"
#include "services/cloud/CloudAccess.h"
#include "services/cloud/CloudSaveStore.h"
#include "services/platform/AndroidPlatform.h"
#include "services/platform/BridgeMessage.h"
#include "services/platform/PlatformModule.h"

namespace {

constexpr float kAccountOverlaySeconds = 20;

// What sets one sign-in provider apart, so that OnSignInAnswer can serve all three: the field with
// the yes or no, the setter for the account id, and whether analytics is told of the login.
struct AccountProvider {
  std::string_view resultKey;
  void (UserDataHandler::*storeId)(std::string_view);
  bool logsInToAnalytics;
};
constexpr AccountProvider kGoogle{"ReceiveGoogleIsUserLoggedIn", &UserDataHandler::SetGoogleOpenId, true};
constexpr AccountProvider kFacebook{"ReceiveFacebookIsUserLoggedIn", &UserDataHandler::SetFacebookOpenId, true};
constexpr AccountProvider kApple{"ReceiveAppleIdIsSign", &UserDataHandler::SetAppleOpenId, false};

void ShowAccountOverlay() { UI_Utility::ShowShortWait("", kAccountOverlaySeconds, 0); }

// Throws the same error type as a malformed field, so that a message that arrives before the save
// is loaded ends in the catch of OnMessageReceived. A handler has to call this before its first
// change.
UserDataHandler& LoadedUser() {
  if (!IsSaveLoaded()) throw json::Error("the save is not loaded yet");
  return *DataModule::Instance()->GetUser();
}

// Stores the account id whether or not the player is signed in; only a signed-in player goes on to
// CloudSaveStore::Get and the tip.
void OnSignInAnswer(const AccountProvider& provider, const BridgeMessage& message) {
  // Comes first, so that the overlay goes away even if a field below throws.
  UI_Utility::HideShortWait();
  const bool isSignedIn = EqualsIgnoringCase(message.Text(provider.resultKey), "true");
  const std::string id = message.OptionalText("openId");
  // The check is skipped in one case only, not signed in and no id: that stores an empty id and
  // holds no uploads. An id that is present is checked even if the player is not signed in.
  if ((isSignedIn || !id.empty()) && !IsCloudName(id)) throw json::Error("\"openId\" is no account id");

  (LoadedUser().*provider.storeId)(id);
  // Follows LoadedUser, which may throw, so that `openId` does not change when there is no save to
  // store the id in.
  PlatformModule::openId = id;
  if (!id.empty()) CloudSaveStore::HoldUploads(id);
  if (!isSignedIn) return Console::Debug("The player is not signed in");

  CloudSaveStore::Get(id);
  TrackSdkUtility::EndOpenIdAndUserData();
  // The lambda outlives this call, so it holds its own copies of the id and the flag.
  DelayFrame(PlatformModule::Instance(), [id, logsIn = provider.logsInToAnalytics] {
    UI_Utility::ShowTip("Login successful", true);
    if (logsIn) AndroidPlatform::ThinkingData_loginWithAccountId(id);
  });
}

// Serves errors and cancellations alike; the stored account stays as it was.
void OnSignInAbandoned(const BridgeMessage&) { UI_Utility::HideShortWait(); }

void OnGoogleCredentials(const BridgeMessage& message) {
  for (const char* token : {"idToken", "accessToken"}) message.Text(token);  // Required, but neither kept nor logged.
  Console::Debug("providerId: {}", message.Text("providerId"));
  UserDataHandler& user = LoadedUser();
  SetUserKVData("googleProvider", 0, Settings().googleProviderId);
  user.CloudSave(false);
}

void OnLoginState(const BridgeMessage& message) {
  Console::Debug("Platform: {}, LoginState: {}, isFromLink: {}", message.Text("Platform"), message.Text("LoginState"),
                 message.OptionalText("isFromLink"));
}

void OnNotificationLaunch(const BridgeMessage& message) {
  // A missing id is reported as 0, but one that is present and no integer throws before
  // start_push.
  const int id = message.Has("id") ? message.Integer("id") : 0;
  Console::Debug("title: {}, content: {}, id: {}, isColdStart: {}", message.OptionalText("title"),
                 message.OptionalText("content"), id, message.OptionalFlag("isColdStart"));
  TrackSdkUtility::start_push(id);
}

void OnPermissionResult(const BridgeMessage& message) {
  // A message without `granted` counts as a refusal. Text other than true or false throws, and
  // then neither outcome is reported.
  if (message.OptionalFlag("granted")) {
    Console::Debug("通知已开启，您将收到重要提醒！");
    PlatformModule::OnPermissionAgreed();
  } else {
    PlatformModule::OnPermissionRejected();
    Console::Debug("用户拒绝了通知权限");
  }
}

void OnSignOutResult(const BridgeMessage& message) {
  UI_Utility::HideShortWait();
  const std::string state = message.Text("State");
  Console::Debug("Received SignOutState result: {}", state);
  // Text yields "true" for the JSON value true as well as for the string, so both forms clear the
  // save.
  if (state == "true") {
    // If the save is not loaded, LoadedUser throws here and there is no restart either.
    LoadedUser().ClearData();
    KernelContr::Restart();
  } else {
    DelayFrame(PlatformModule::Instance(), [] { UI_Utility::ShowTip(Lz().GetText("ShopUI_034"), true); });
  }
}

void DispatchMessage(const BridgeMessage& message) {
  // Built once, at the first message. The keys must equal the plugin's names letter for letter,
  // unusual spellings included, because the lookup is exact.
  static const std::map<std::string_view, void (*)(const BridgeMessage&)> kHandlers = {
      {"GetGoogleIsUserLoggedIn", [](const BridgeMessage& answer) { OnSignInAnswer(kGoogle, answer); }},
      {"GetFacebookIsUserLoggedIn", [](const BridgeMessage& answer) { OnSignInAnswer(kFacebook, answer); }},
      {"GetAppleIdIsSign", [](const BridgeMessage& answer) { OnSignInAnswer(kApple, answer); }},
      {"GoogleErrorlSignIn", OnSignInAbandoned},
      {"GoogleCancelSignIn", OnSignInAbandoned},
      {"FacebookErrorSignIn", OnSignInAbandoned},
      {"FacebookCancelSignIn", OnSignInAbandoned},
      {"GoogleCredentiale", OnGoogleCredentials},
      {"CheckLoginState", OnLoginState},
      {"OnNotificationLaunch", OnNotificationLaunch},
      {"OnNotificationPermissionResult", OnPermissionResult},
      {"SignOutState", OnSignOutResult},
  };
  // An object without a function name is dropped without a log line.
  if (!message.Has("Func")) return;

  const std::string func = message.Text("Func");
  Console::Debug("Received message from iOS|android: {}", func);
  const auto handler = kHandlers.find(func);
  if (handler == kHandlers.end()) return Console::Warning("Unknown function received: {}", func);
  handler->second(message);
}

}  // namespace

// The errors of all handlers end here, so the warning also covers valid JSON with a missing or
// wrong field, and a message that needs the save before it is loaded.
void PlatformModule::OnMessageReceived(const std::string& message) {
  try {
    DispatchMessage(BridgeMessage(message));
  } catch (const json::Error& error) {
    Console::Warning("Received message is not in JSON format: {}", error.what());
  }
}

void PlatformModule::GoogleSignIn() {
  if (!AndroidPlatform::Instance()) return;
  // Shown before the request, so that an answer that comes inside the call can hide it again.
  ShowAccountOverlay();
  AndroidPlatform::GoogleSignIn();
}

void PlatformModule::FacebookSignIn() {
  if (!AndroidPlatform::Instance()) return;
  ShowAccountOverlay();
  AndroidPlatform::FacebookSignIn();
}

void PlatformModule::Signout() {
  ShowAccountOverlay();
  AndroidPlatform::sendSignOutState(true);
}
