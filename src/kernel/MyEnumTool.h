// Enumerations to and from their names. An enumeration takes part by listing them, in order, beside itself:
//
//     constexpr auto EnumNames(Side) { return std::array{"Left", "Right"}; }
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Fault.h"

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
  EnumNames(value);
};

namespace MyEnumTool {

/// Empty for a value that has no name.
template <NamedEnum T>
std::string_view EnumToString(T value) {
  const auto names = EnumNames(value);
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names[index] : "";
}

template <NamedEnum T>
T StringToEnum(std::string_view name) {
  const auto names = EnumNames(T());
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (names[index] == name) return static_cast<T>(index);
  }
  throw std::invalid_argument("Invalid value for enum " + TypeName(typeid(T)) + ": " + std::string(name));
}

}  // namespace MyEnumTool
