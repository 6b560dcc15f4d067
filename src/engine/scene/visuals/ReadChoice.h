// Enumerators in templates are written by name.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/Json.h"

/// Reads an enumerator by name; `names` are in the order of the enumerators.
template <class Enum>
void ReadChoice(json::FieldReader& reader, std::string_view field, Enum& target,
                std::initializer_list<std::string_view> names) {
  std::string written;
  reader(field, written);
  if (written.empty()) return;
  const auto found = std::ranges::find(names, written);
  if (found == names.end()) throw json::Error(std::string(field) + " cannot be \"" + written + "\"");
  target = static_cast<Enum>(found - names.begin());
}
