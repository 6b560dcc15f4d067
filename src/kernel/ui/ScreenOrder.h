// The fixed order of all screens, bottom first: a later screen is drawn above an earlier one.
#pragma once

#include <span>
#include <string_view>

struct ScreenSlot {
  std::string_view name;
  bool jointOrder = true;  ///< False for bars and overlays, which never count as the top screen.
};

std::span<const ScreenSlot> GameScreenOrder();
/// These lie above every game screen.
std::span<const ScreenSlot> GlobalScreenOrder();
