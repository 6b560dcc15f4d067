// The far end of the native bridge: takes the game's JSON requests and answers them as the phone's plugin does.
// docs/services.md lists the messages.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/JsonValue.h"
#include "host/AnalyticsFile.h"
#include "host/Mishaps.h"

class HostThread;

/// Where the answers go. Called on the plugin's thread.
class CallbackInterface {
 public:
  virtual ~CallbackInterface() = default;
  virtual void onSuccess(int callId, const std::string& result) = 0;
  virtual void onError(int callId, const std::string& errorMessage) = 0;
};

class NativePlugin : public Object {
 public:
  /// The accounts that signing in gives. They are the same in every data folder, so those that share a cloud file
  /// share their cloud save.
  static constexpr const char* kGoogleAccount = "local-google-account";
  static constexpr const char* kFacebookAccount = "local-facebook-account";

  NativePlugin(HostThread& thread, std::filesystem::path analyticsFile);

  /// How the stand-in for the app store answers a purchase without asking: "buy" or "cancel". Anything else asks the
  /// player in a dialog, and a run that cannot show one buys nothing.
  std::string storeAnswer;

  void setCallbackHandler(std::shared_ptr<CallbackInterface> newHandler) { handler = std::move(newHandler); }
  /// Starts a request; the handler gets its answer later, under the same id.
  void callNativeAsyncMethod(int callId, const std::string& inputData);

  /// Sends the game a message of the plugin's own. Safe from any thread.
  void Announce(const json::Value& message);

  /// The plugin's own messages, on the main thread.
  Event<const std::string&> onMessage;
  /// Every request as it arrives, on the main thread.
  Event<const json::Value&> onRequest;

 private:
  struct Outcome {
    bool isError = false;
    std::string text = "ok";
    json::Value message;  ///< To be announced as well, unless null.
  };

  Outcome Handle(const std::string& func, const json::Value& request, const Mishap& mishap) const;
  static Outcome SignIn(bool withGoogle, const Mishap& mishap);
  /// The store's answer, asked on the main thread before the request is served.
  bool AgreesToPay(const json::Value& request) const;
  static Outcome Pay(bool agreed, const Mishap& mishap);
  void Record(json::Value request) const;

  HostThread& thread;
  const Owner self = this;
  const AnalyticsFile analytics;
  std::shared_ptr<CallbackInterface> handler;
};
