// The pick of an upgrade that interrupts a fight whenever the formation gains a level.
#pragma once

#include "battle/board/offers/RogueChooseUtility.h"

class UpgradePick {
 public:
  /// One step. True while the fight must not end, because a pick is open or about to open.
  bool Serve(FormationComponent& board, float delta);

 private:
  void Offer(const FormationComponent& board);
  void Take(FormationComponent& board, int index);

  int oldLevel = 0;  ///< The level last served.
  float levelTriggerTime = 0;
  int rollTime = 2;  ///< Re-rolls left in this battle.
  RogueChooseList chooseList;
};
