// The battle speeds that a player can have, and who may use which.
#pragma once

#include <string>

struct BattleSpeeds {
  struct Speed {
    float factor = 1;
    std::string label;
  };

  Speed common, vip, svip;
  bool commonSpeedFree = false;  ///< Otherwise it needs the window that a video opens.

  /// From the game rules and the player's progress.
  static BattleSpeeds Read();

  /// Whether the player may speed up without a window.
  bool IsFree() const;
  /// The speed after a press on the button, for a player who may speed up.
  float After(float speed) const;
  std::string LabelOf(float speed) const;
};
