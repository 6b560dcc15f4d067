// Tells when a bullet starts or stops touching a unit of another team. Listeners get the bullet, then the unit.
#pragma once

#include "ecs/core/EcsEntity.h"
#include "engine/core/Event.h"

namespace PhyEvents {

inline Event<Ptr<EcsEntity>, Ptr<EcsEntity>> Bullet_Unit_TriggerEnter;
inline Event<Ptr<EcsEntity>, Ptr<EcsEntity>> Bullet_Unit_TriggerExit;

}  // namespace PhyEvents
