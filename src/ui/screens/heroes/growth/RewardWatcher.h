// Tells a screen when a reward pop-up above it has come and gone, so that it can show what was granted.
#pragma once

#include <utility>

#include "ui/screens/rewards/ShowRewardUI.h"

class RewardWatcher {
 public:
  /// Ask every frame.
  bool HasJustClosed() {
    const bool isOpen = ShownUI<ShowRewardUI>() != nullptr;
    return std::exchange(wasOpen, isOpen) && !isOpen;
  }

 private:
  bool wasOpen = false;
};
