/*
 * Matches requests to the native plugin with the answers that come back later. CallNativeAsync
 * stores the two callbacks under an id and sends that id along with the request. The plugin
 * answers through CallbackProxy, which posts the answer to the main thread, where OnCompletion or
 * OnError uses the id to find the stored callbacks. Initialize has to run first, since it supplies
 * the plugin and registers the proxy.
 */
#include "services/platform/AndroidNativeBridge.h"

#include "engine/core/Console.h"
#include "engine/core/MainThread.h"
#include "host/NativePlugin.h"
#include "services/platform/BridgeMessage.h"

/// Carries the plugin's answers from its thread to the main one.
class AndroidNativeBridge::CallbackProxy : public CallbackInterface {
 public:
  explicit CallbackProxy(Ref<AndroidNativeBridge> bridge) : bridge(bridge) {}

  void onSuccess(int callId, const std::string& result) override {
    Forward(&AndroidNativeBridge::OnCompletion, callId, result);
  }
  void onError(int callId, const std::string& errorMessage) override {
    Forward(&AndroidNativeBridge::OnError, callId, errorMessage);
  }

 private:
  void Forward(void (AndroidNativeBridge::*receive)(int, const std::string&), int callId,
               const std::string& text) const {
    // The lambda owns copies of the text and the reference, because it runs after this call has
    // returned and the plugin's string may be gone by then. The bridge is tested only when the
    // lambda runs, as it may have gone in the meantime.
    MainThread::Post([bridge = bridge, receive, callId, text] {
      if (bridge) (*bridge.*receive)(callId, text);
    });
  }

  const Ref<AndroidNativeBridge> bridge;
};

void AndroidNativeBridge::Initialize(Ptr<NativePlugin> nativePlugin) {
  Console::Debug("Initializing AndroidNativeBridge...");
  plugin = nativePlugin;
  if (!plugin) return Console::Error("AndroidNativeBridge: Failed to get bridge instance.");
  plugin->setCallbackHandler(std::make_shared<CallbackProxy>(this));
  Console::Debug("AndroidNativeBridge Initialized. Native callbacks set.");
}

void AndroidNativeBridge::CallNativeAsync(const std::string& inputData, TextCallback onSuccess, TextCallback onError) {
  // Runs inside the call and takes no id, so callers must be ready for onError before this
  // function returns.
  if (!plugin) return CallIfSet(onError, "Android bridge is not initialized.");
  // The entry is stored before the plugin is called, so even an immediate answer finds its
  // callbacks.
  const int id = pending.Add({std::move(onSuccess), std::move(onError)});
  Console::Debug("Calling Native Async Method with ID: {}, Input: {}", id, BridgeMessage::Describe(inputData));
  plugin->callNativeAsyncMethod(id, inputData);
}

void AndroidNativeBridge::OnCompletion(int callId, const std::string& result) {
  Console::Debug("Received Native Completion: ID={}, Result={} bytes", callId, result.size());
  // An answer whose id has no waiting entry runs nothing and leaves only a warning.
  if (!pending.Answer(callId, &CallbacksContainer::OnSuccess, result)) {
    Console::Warning("No pending callback found for ID: {} (Completion)", callId);
  }
}

void AndroidNativeBridge::OnError(int callId, const std::string& errorMessage) {
  Console::Warning("Received Native Error: ID={}, Error={}", callId, errorMessage);
  if (!pending.Answer(callId, &CallbacksContainer::OnError, errorMessage)) {
    Console::Warning("No pending callback found for ID: {} (Error)", callId);
  }
}
