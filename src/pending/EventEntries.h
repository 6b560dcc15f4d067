// The holidays are kept and settled, but their screens are not built. Nothing may lead to one that is missing.
#pragma once

#include <string_view>

#include "engine/core/List.h"
#include "kernel/ui/ScreenRegistry.h"

inline bool IsScreenBuilt(std::string_view uiName) {
  static const std::vector<std::string_view> built = ScreenRegistry::Names();
  return Contains(built, uiName);
}
