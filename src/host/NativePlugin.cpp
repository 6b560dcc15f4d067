/*
 * Answers JSON requests with made-up results. callNativeAsyncMethod parses and emits the request,
 * opens a link or asks about a purchase at once, then gives the HostThread a duration and a
 * function. That function picks an Outcome from the request and the Mishap, and returns an action
 * that calls the handler and afterwards announces the outcome's message, if it has one. A sign-in
 * is thus answered twice: plainly through the handler, and with its real result through onMessage.
 */
#include "host/NativePlugin.h"

#include <set>

#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/core/MainThread.h"
#include "engine/core/Text.h"
#include "engine/window/Application.h"
#include "host/HostThread.h"

namespace {

/// Long enough to see that something happened.
constexpr float kVideoSeconds = 0.8f;
constexpr float kSignInSeconds = 0.4f;
constexpr float kPaymentSeconds = 0.3f;

bool IsSignIn(std::string_view func) { return func == "GoogleSignIn" || func == "FacebookSignIn"; }

bool IsAnalytics(std::string_view func) {
  static const std::set<std::string_view> kFuncs = {"SendOnApplicationPause",
                                                    "ThinkingData_track",
                                                    "SendTimestampToThinkingData_user_set",
                                                    "SendTimestampToThinkingData_user_setOnce",
                                                    "SendThinkingData_user_add",
                                                    "TrackEventForFirebaseAndAdjust"};
  return kFuncs.contains(func);
}

/// Requests that the desktop has nothing more to do for.
bool IsAcknowledged(std::string_view func) {
  // jumpToFansPage belongs here because callNativeAsyncMethod has already opened its link by the
  // time Handle sees it.
  static const std::set<std::string_view> kFuncs = {"initAnalytics",
                                                    "GoogleSignOut",
                                                    "requestUserRating",
                                                    "jumpToFansPage",
                                                    "ThinkingData_loginWithAccountId",
                                                    "ThinkingData_calibrateTime"};
  return kFuncs.contains(func);
}

float SecondsFor(std::string_view func) {
  if (func == "WatchVideo") return kVideoSeconds;
  if (func == "Purchase") return kPaymentSeconds;
  return IsSignIn(func) ? kSignInSeconds : 0;
}

// A member of another type, such as a number, reads as empty, so callers need no type check of
// their own.
std::string TextMember(const json::Value& request, std::string_view key) {
  return request[key].IsString() ? request[key].AsString() : "";
}

}  // namespace

NativePlugin::NativePlugin(HostThread& thread, std::filesystem::path analyticsFile)
    : thread(thread), analytics(std::move(analyticsFile)) {}

void NativePlugin::callNativeAsyncMethod(int callId, const std::string& inputData) {
  // Text that is not JSON becomes a null value instead of ending the call here.
  const json::Value request = json::TryParse<json::Value>(inputData).value_or(nullptr);
  const std::string func = TextMember(request, "Func");
  onRequest.Emit(request);
  if (const std::string link = TextMember(request, "Params"); func == "jumpToFansPage" && !link.empty()) {
    Application::OpenLink(link);
  }

  // The question comes before Serve because the dialog belongs to the main thread, while the
  // function below runs later. The player's thinking time therefore comes on top of
  // kPaymentSeconds.
  const bool agreed = func == "Purchase" && AgreesToPay(request);
  // The function outlives this call, so it holds copies. Its own share of the handler keeps that
  // handler alive, and setCallbackHandler affects only requests made afterwards.
  thread.Serve(func, SecondsFor(func), [=, this, handler = handler](const Mishap& mishap) -> Action {
    const Outcome outcome = func == "Purchase" ? Pay(agreed, mishap) : Handle(func, request, mishap);
    // An answer in the mishap replaces the text alone; isError and the message still come from the
    // outcome.
    return [=, this, text = mishap.answer.value_or(outcome.text)] {
      // Without a handler the answer is dropped, yet the message below still goes out.
      if (handler) outcome.isError ? handler->onError(callId, text) : handler->onSuccess(callId, text);
      if (!outcome.message.IsNull()) Announce(outcome.message);
    };
  });
}

void NativePlugin::Announce(const json::Value& message) {
  // The value becomes text on the calling thread, so the posted action holds nothing of the
  // caller's.
  MainThread::Post(Owned(self, [this, text = message.Dump()] { onMessage.Emit(text); }));
}

NativePlugin::Outcome NativePlugin::Handle(const std::string& func, const json::Value& request,
                                           const Mishap& mishap) const {
  // The order of the checks matters. Sign-ins tell of a failure or cancel in their message, and a
  // cancelled video is a success with the status "cancel", so both are settled before the general
  // error. A failing video does fall through to it.
  if (IsSignIn(func)) return SignIn(func == "GoogleSignIn", mishap);
  if (func == "WatchVideo" && !mishap.fails) {
    return {.text = json::Value::Object({{"status", mishap.cancels ? "cancel" : "success"}}).Dump()};
  }
  if (mishap.fails || mishap.cancels) return {.isError = true, .text = "The service is unavailable."};
  if (func == "KrABTestValue") return {.text = "[]"};

  // Reached only without a mishap, so a request that fails is not recorded.
  if (IsAnalytics(func)) {
    Record(request);
  } else if (!IsAcknowledged(func)) {
    return {.isError = true, .text = "Unknown request."};
  }
  return {};
}

// The outcome is a success even when signing in fails; only the message's Func tells how it went.
// If a mishap both fails and cancels, failing wins.
NativePlugin::Outcome NativePlugin::SignIn(bool withGoogle, const Mishap& mishap) {
  const std::string provider = withGoogle ? "Google" : "Facebook";
  json::Value message;
  if (mishap.fails) {
    // Spelled out instead of built from the provider, since the two names differ in more than
    // that.
    message.Set("Func", withGoogle ? "GoogleErrorlSignIn" : "FacebookErrorSignIn");
  } else if (mishap.cancels) {
    message.Set("Func", provider + "CancelSignIn");
  } else {
    message.Set("Func", "Get" + provider + "IsUserLoggedIn");
    // The value is the text "true", not a boolean.
    message.Set("Receive" + provider + "IsUserLoggedIn", "true");
    message.Set("openId", withGoogle ? kGoogleAccount : kFacebookAccount);
  }
  return {.message = message};
}

bool NativePlugin::AgreesToPay(const json::Value& request) const {
  if (storeAnswer == "buy" || storeAnswer == "cancel") return storeAnswer == "buy";
  const std::string name = TextMember(request, "Name");
  const std::string message = fmt::format(
      "Buy \"{}\" for {}?\n\nThis is the desktop's stand-in for the phone's store.\n"
      "No money is taken; the goods come as if paid for.",
      name.empty() ? TextMember(request, "ProductId") : name, TextMember(request, "Price"));
  // No value means that no dialog could be shown. That counts as a refusal, which Pay reports as a
  // cancelled purchase.
  const std::optional<bool> answer = Application::Ask("Store", message, "Buy", "Cancel");
  if (!answer)
    Console::Warning("No dialog can ask whether to buy {}, so it is not bought", TextMember(request, "ProductId"));
  return answer.value_or(false);
}

NativePlugin::Outcome NativePlugin::Pay(bool agreed, const Mishap& mishap) {
  // A failing store outranks the player's answer, and a cancelling mishap overrides a yes.
  if (mishap.fails) return {.isError = true, .text = "The store is unavailable."};
  if (!agreed || mishap.cancels) return {.isError = true, .text = "The purchase was cancelled."};
  return {.text = json::Value::Object({{"status", "success"}}).Dump()};
}

// Works on its own copy, so removing members leaves the caller's request whole.
void NativePlugin::Record(json::Value request) const {
  // The file may be attached to a bug report, so it names no token and no account.
  request.Remove("AdjustToken");
  // Properties arrives as JSON text inside the JSON and is stored as a nested object:
  // "{\"user_id\":\"7\",\"level\":3}" is recorded as {"level":3}.
  if (auto properties = json::TryParse<json::Value>(TextMember(request, "Properties"));
      properties && properties->IsObject()) {
    properties->Remove("user_id");
    request.Set("Properties", std::move(*properties));
  }
  analytics.Append(request.Dump());
}
