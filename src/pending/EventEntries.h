// Not every holiday screen is built yet. Nothing may lead to one that is missing; those that are built are reached.
#pragma once

#include <string_view>

#include "engine/core/List.h"
#include "kernel/ui/ScreenRegistry.h"

inline bool IsScreenBuilt(std::string_view uiName) {
  static const std::vector<std::string_view> built = ScreenRegistry::Names();
  return Contains(built, uiName);
}
