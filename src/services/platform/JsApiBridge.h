// The game's end of the channel to the page that hosts the web build. In any other build every call fails at once.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/JsonValue.h"
#include "services/platform/PendingCalls.h"

class JsApiBridge {
 public:
  /// The name under which the page addresses its answers.
  static constexpr std::string_view BridgeObjectName = "JsApiBridge";

  /// The one bridge, made at its first use.
  static JsApiBridge& EnsureBridgeObject();

  /// Sends {"Func": func, "Params": paramsData}; null stands for an empty object.
  void CallJsAsync(std::string_view func, const json::Value& paramsData, TextCallback onSuccess, TextCallback onError);
  void CallJsAsync(const std::string& inputData, TextCallback onSuccess, TextCallback onError);

  /// The page's answers, on the main thread: {"callId", "result"} and {"callId", "error"}.
  void OnJsSuccess(std::string_view text);
  void OnJsError(std::string_view text);

  /// The page's function that takes a request; a web build sets it.
  std::function<void(int callId, const std::string& inputData)> pageFunction;

 private:
  void CallHostJs(int callId, const std::string& inputData);
  void OnJsSuccessInternal(int callId, const std::string& result);
  void OnJsErrorInternal(int callId, const std::string& error);

  PendingCalls pending;
};
