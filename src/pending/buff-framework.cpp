// The buff framework, as far as the entity factory calls it.
#include "battle/combat/BuffUtility.h"
#include "pending/Pending.h"

PENDING void BuffUtility::AddBuffToTarget(Ptr<EcsEntity>, std::string_view, bool, float, const BuffParams&, int) {
  NotBuiltYet();
}
