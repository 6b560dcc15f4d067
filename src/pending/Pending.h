// Provisional bodies for operations whose area is not built yet:
//
//     PENDING int Piggy::Savings() { return NotBuiltYet<int>(); }
//
// They are weak symbols, so the real body wins as soon as it exists. The finished game has no such folder.
#pragma once

#include <set>
#include <source_location>

#include "engine/core/Console.h"

#define PENDING [[gnu::weak]]

/// Warns once for each caller, and returns a neutral value.
template <class T = void>
T NotBuiltYet(const std::source_location& place = std::source_location::current()) {
  static std::set<std::string_view> warned;
  if (warned.insert(place.function_name()).second) Console::Warning("Not built yet: {}", place.function_name());
  return T();
}
