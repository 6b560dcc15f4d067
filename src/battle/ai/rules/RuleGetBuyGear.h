// After a won wave: draws new offers and hands the board back to the player.
#pragma once

#include "battle/ai/machine/BTNode.h"

class RuleGetBuyGear : public BTActionNode {
 public:
  void Enter() override;
};
