// An upgrade's buff is added again whenever its owner's stats are recomputed, perhaps with better numbers.
#pragma once

#include "battle/combat/BuffBase.h"

/// Takes f1 to f4 from the newcomer. Its other parameters, its clocks and its counters carry on.
class RefreshedBuff : public BuffBase {
 public:
  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> newBuff) override { CopyNumbers(newBuff, 4); }
};
