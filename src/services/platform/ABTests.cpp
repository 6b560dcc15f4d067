// The platform module's A/B values: asked for shortly after start, applied at once and stored for the next run.
#include "config/MyGameConfig.h"
#include "config/vocabulary/KVkeyType.h"
#include "engine/core/Console.h"
#include "engine/store/KeyValueStore.h"
#include "services/platform/AndroidPlatform.h"
#include "services/platform/BridgeMessage.h"
#include "services/platform/PlatformModule.h"

namespace {

constexpr float kABQueryDelaySeconds = 5;

/// Throws at the first experiment or parameter that is no object; what was read until then stays in `values`.
void ReadABValues(const std::string& answer, PlatformModule::ABTestValues& values) {
  const json::Value experiments = json::Value::Parse(answer);
  if (!experiments.IsArray()) return;
  for (const json::Value& experiment : experiments.Items()) {
    experiment.Expect(json::Value::Kind::Object);
    if (!experiment["params"].IsArray()) continue;
    for (const json::Value& param : experiment["params"].Items()) {
      param.Expect(json::Value::Kind::Object);
      if (!param.Find("params_name") || !param.Find("value")) continue;
      values[BridgeMessage::TextOf(param["params_name"])] = BridgeMessage::TextOf(param["value"]);
    }
  }
}

PlatformModule::ABTestValues ApplyABAnswer(const std::string& answer) {
  Console::Debug("KrABTestValue result: {}", answer);
  PlatformModule::ABTestValues values;
  try {
    ReadABValues(answer, values);
    PlatformModule::HandABTestValueResult(values);
  } catch (const json::Error& error) {
    Console::Error("Failed to parse KrABTestValue JSON: {}", error.what());
  }
  return values;
}

/// Each test has its own letters for the two variants; the store always says "a" or "b".
struct ABTest {
  std::string name;
  std::string_view storeKey;
  std::string_view offValue, onValue;
  bool& flag;
};

void ApplyABTest(const ABTest& test, const PlatformModule::ABTestValues& values) {
  if (!values.contains(test.name)) return KeyValueStore::Instance().SetText(test.storeKey, "");
  const std::string& value = values.at(test.name);
  if (value != test.offValue && value != test.onValue) return;
  test.flag = value == test.onValue;
  KeyValueStore::Instance().SetText(test.storeKey, test.flag ? "b" : "a");
}

}  // namespace

Routine PlatformModule::RegisterCallback(float delay, Action action) {
  co_await Seconds(delay);
  CallIfSet(action);
}

void PlatformModule::KrABTestValue(std::function<void(const ABTestValues&)> onSuccess) {
  const auto onAnswer = [onSuccess](const std::string& answer) { CallIfSet(onSuccess, ApplyABAnswer(answer)); };
  StartRoutine(this, RegisterCallback(kABQueryDelaySeconds, [onAnswer] { AndroidPlatform::KrABTestValue(onAnswer); }));
}

void PlatformModule::HandABTestValueResult(const ABTestValues& abTestValues) {
  for (const auto& [key, value] : abTestValues) Console::Debug("HandABTestValueResult: Key={}, Value={}", key, value);
  ApplyABTest({"abtest2", KVkeyType::Abtest2, "a", "b", MyGameConfig::abtest2_b}, abTestValues);
  ApplyABTest({"abtest5", "Abtest5", "b", "c", MyGameConfig::abtest5_b}, abTestValues);
}
