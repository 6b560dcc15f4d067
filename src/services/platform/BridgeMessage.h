// Reading the JSON that comes over a bridge, whose senders are loose about text, numbers and flags.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/JsonValue.h"

/// A required field that is missing, and any field that does not parse, throws a json::Error that names the field.
class BridgeMessage {
 public:
  /// Throws unless the text is a JSON object.
  explicit BridgeMessage(std::string_view text);

  /// A string's content, nothing for null, and the JSON of anything else.
  static std::string TextOf(const json::Value& value);
  /// All that a log may say about a request: its fields can hold an account id or a token.
  static std::string Describe(std::string_view request);

  bool Has(std::string_view key) const { return !fields[key].IsNull(); }
  std::string Text(std::string_view key) const;
  std::string OptionalText(std::string_view key) const { return TextOf(fields[key]); }
  int Integer(std::string_view key) const;
  /// "true" or "false" in any letter case; false if it is missing.
  bool OptionalFlag(std::string_view key) const;

 private:
  json::Value fields;
};
