/*
 * Matches requests to the page with the answers that come back for them. CallJsAsync stores both
 * callbacks under a new id and hands the id and the request to the page. The page returns the id
 * through OnJsSuccess or OnJsError, which run the matching callback and forget the call. A call is
 * therefore answered at most once, and a second answer to the same id only logs a warning.
 */
#include "services/platform/JsApiBridge.h"

#include "engine/core/Console.h"
#include "services/platform/BridgeMessage.h"

namespace {

struct PageAnswer {
  int callId;
  std::string text;
};

// Returns nothing if the text is no JSON object or has no integer `callId`. No callback can be
// chosen then, and the call that was meant stays pending. If only `key` is missing, the fallback
// takes its place: {"callId": 3} in OnJsSuccess gives call 3 an empty result.
std::optional<PageAnswer> ReadPageAnswer(std::string_view entry, std::string_view text, std::string_view key,
                                         const std::string& fallback) {
  Console::Debug("{}: {} bytes", entry, text.size());
  try {
    const BridgeMessage answer(text);
    return PageAnswer{answer.Integer("callId"), answer.Has(key) ? answer.Text(key) : fallback};
  } catch (const json::Error& error) {
    Console::Error("{} parse failed: {}", entry, error.what());
    return std::nullopt;
  }
}

}  // namespace

JsApiBridge& JsApiBridge::EnsureBridgeObject() {
  static JsApiBridge bridge;
  return bridge;
}

void JsApiBridge::CallJsAsync(std::string_view func, const json::Value& paramsData, TextCallback onSuccess,
                              TextCallback onError) {
  const json::Value params = paramsData.IsNull() ? json::Value::Object() : paramsData;
  CallJsAsync(json::Value::Object({{"Func", func}, {"Params", params}}).Dump(), std::move(onSuccess),
              std::move(onError));
}

void JsApiBridge::CallJsAsync(const std::string& inputData, TextCallback onSuccess, TextCallback onError) {
  // Stored before the request goes out, because the answer can come inside CallHostJs: without a
  // page function, the error callback runs before CallJsAsync returns.
  const int id = pending.Add({std::move(onSuccess), std::move(onError)});
  Console::Debug("Calling JS Async Method with ID: {}, Input: {}", id, BridgeMessage::Describe(inputData));
  CallHostJs(id, inputData);
}

void JsApiBridge::CallHostJs(int callId, const std::string& inputData) {
  if (pageFunction) return pageFunction(callId, inputData);
  const std::string error = "CallHostJs works only in the WebGL build.";
  Console::Warning("{} ID: {}, Input: {}", error, callId, BridgeMessage::Describe(inputData));
  // Takes the same way as an error from the page, so that the call also leaves `pending`.
  OnJsErrorInternal(callId, error);
}

void JsApiBridge::OnJsSuccess(std::string_view text) {
  if (const auto answer = ReadPageAnswer("OnJsSuccess", text, "result", ""))
    OnJsSuccessInternal(answer->callId, answer->text);
}

void JsApiBridge::OnJsError(std::string_view text) {
  if (const auto answer = ReadPageAnswer("OnJsError", text, "error", "Unknown JS error.")) {
    OnJsErrorInternal(answer->callId, answer->text);
  }
}

void JsApiBridge::OnJsSuccessInternal(int callId, const std::string& result) {
  // A call whose callback is null still counts as answered; the warning means that the id was
  // never given out or is already used up.
  if (!pending.Answer(callId, &CallbacksContainer::OnSuccess, result)) {
    Console::Warning("No pending JS callback found for ID: {} (Success)", callId);
  }
}

void JsApiBridge::OnJsErrorInternal(int callId, const std::string& error) {
  if (!pending.Answer(callId, &CallbacksContainer::OnError, error)) {
    Console::Warning("No pending JS callback found for ID: {} (Error)", callId);
  }
}
