// The endless mode's speed-up and settlement, as far as the battle's screens call them.
#include "battle/ai/endless/InftUtility.h"
#include "pending/Pending.h"

PENDING bool InftUtility::IsAbleInftSpeed(Ptr<LevelComponent>) { return NotBuiltYet<bool>(); }
PENDING float InftUtility::RealityInftSpeed() { return NotBuiltYet<float>(); }
PENDING void InftUtility::DealOverSaveRw(Ptr<LevelComponent>, Ptr<FormationComponent>) { NotBuiltYet(); }
