// Test switches, read from content/settings.json, and the A/B flags that are set while the game runs.
#pragma once

#include "engine/core/Json.h"

struct MyGameConfig {
  bool testSkill = false;      ///< The starting rogue pick is the first candidate, not a random one.
  bool useHud = false;         ///< Ordinary units show their health.
  bool ClearUserData = false;  ///< The save is cleared before it is loaded.
  bool inftOnTouch = false;    ///< The endless board can be touched during fights.
  bool isKingVideo = false;    ///< King portraits play as video.

  JSON_FIELDS(testSkill, useHud, ClearUserData, inftOnTouch, isKingVideo)

  static inline bool abtest1_b = false;
  static inline bool abtest2_b = false;     ///< The variant of the VIP battle-speed upgrade.
  static inline bool abtest5_b = false;     ///< The variant of the gem price of rogue picks.
  static inline bool isRogeChoose = false;  ///< Battles offer a rogue pick on level-up.
  static inline bool isCommando = false;    ///< Special-hero picks need their pieces on the board.
};
