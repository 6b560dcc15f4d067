// The game's end of the channel to the native plugin: a JSON request goes out, and one answer comes back.
#pragma once

#include <string>

#include "services/platform/PendingCalls.h"

class NativePlugin;

class AndroidNativeBridge : public Object {
 public:
  void Initialize(Ptr<NativePlugin> nativePlugin);

  /// One of the callbacks runs later, on the main thread. Without a plugin, `onError` runs at once.
  void CallNativeAsync(const std::string& inputData, TextCallback onSuccess, TextCallback onError);

 private:
  class CallbackProxy;

  void OnCompletion(int callId, const std::string& result);
  void OnError(int callId, const std::string& errorMessage);

  Ref<NativePlugin> plugin;
  PendingCalls pending;
};
