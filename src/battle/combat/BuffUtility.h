// Adding, finding and triggering the buffs of an entity.
#pragma once

#include "battle/combat/BuffBase.h"

namespace BuffUtility {

void AddBuffToTarget(Ptr<EcsEntity> target, std::string_view buffname, bool isOnLyBuff, float keepTime,
                     const BuffParams& params = {}, int creatId = -1);

}  // namespace BuffUtility
