/*
 * Turns a name and a text value into a change of one setting. The whole record is written out as
 * JSON to look the name up, and an object with just that field is read back into it.
 */
#include "config/BuildSettings.h"

#include <fmt/core.h>

#include "engine/core/Text.h"

namespace {

bool ParseSwitch(std::string_view name, std::string_view value) {
  if (EqualsIgnoringCase(value, "true") || value == "1") return true;
  if (EqualsIgnoringCase(value, "false") || value == "0") return false;
  throw std::invalid_argument(fmt::format("the setting {} is true or false, not \"{}\"", name, value));
}

}  // namespace

void BuildSettings::Set(std::string_view name, std::string_view value) {
  const json::Value fields = json::ToValue(*this);
  const Ptr<const json::Value> field = fields.Find(name);
  if (!field) {
    throw std::invalid_argument(
        fmt::format("there is no setting {}; these exist: {}", name, Join(fields.Keys(), ", ")));
  }
  // The field's present value decides the type. For a switch, "1" becomes true and "yes" throws;
  // for other fields the text itself goes in, and the field's own reader converts it.
  const json::Value typed = field->IsBool() ? json::Value(ParseSwitch(name, value)) : json::Value(value);
  json::Read(json::Value::Object({{name, typed}}), *this);
}
