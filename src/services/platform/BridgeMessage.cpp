/*
 * Reads the fields of a JSON object by way of text, so that a sender may write 7 or "7" for a
 * number and true or "True" for a flag.
 */
#include "services/platform/BridgeMessage.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"

BridgeMessage::BridgeMessage(std::string_view text) : fields(json::Value::Parse(text)) {
  // Refuses an array or a bare value here, so that the lookups by key can rely on an object.
  fields.Expect(json::Value::Kind::Object);
}

std::string BridgeMessage::TextOf(const json::Value& value) {
  if (value.IsNull()) return "";
  return value.IsString() ? value.AsString() : value.Dump();
}

std::string BridgeMessage::Describe(std::string_view request) {
  const json::Value fields = json::TryParse<json::Value>(request).value_or(nullptr);
  return fmt::format("{} ({} bytes)", TextOf(fields["Func"]), request.size());
}

std::string BridgeMessage::Text(std::string_view key) const {
  // An explicit null counts as missing, since Has cannot tell the two apart; an empty string
  // counts as present.
  if (!Has(key)) throw json::Error(fmt::format("\"{}\" is missing", key));
  return TextOf(fields[key]);
}

int BridgeMessage::Integer(std::string_view key) const {
  const std::optional<int> number = TryParseInt(Text(key));
  if (!number) throw json::Error(fmt::format("\"{}\" is no integer", key));
  return *number;
}

bool BridgeMessage::OptionalFlag(std::string_view key) const {
  if (!Has(key)) return false;
  const std::string text = ToLower(Text(key));
  if (text != "true" && text != "false") throw json::Error(fmt::format("\"{}\" is neither true nor false", key));
  return text == "true";
}
