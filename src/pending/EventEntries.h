// The events are kept and settled, but not all of their screens are built. Nothing may lead to one that is missing.
#pragma once

#include <map>
#include <string_view>

#include "config/vocabulary/FunName.h"
#include "engine/core/List.h"
#include "kernel/ui/ScreenRegistry.h"

inline bool IsScreenBuilt(std::string_view uiName) {
  static const std::vector<std::string_view> built = ScreenRegistry::Names();
  return Contains(built, uiName);
}

inline bool IsFeatureBuilt(std::string_view feature) {
  static const std::map<std::string_view, std::string_view> screens = {
      {FunName::CycleChallenger, "CycleActivityChallengerUI"},
      {FunName::CycleGiftBag, "CycleActivityGiftBagUI"},
      {FunName::CycleSprint, "CycleActivitySprintUI"},
      {FunName::CycleExploration, "CycleActivityExplorationUI"}};
  const auto screen = screens.find(feature);
  return screen == screens.end() || IsScreenBuilt(screen->second);
}
