// Marks the king.
#pragma once

#include "ecs/core/EcsComponent.h"

struct KingComponent : ComponentOf<ComponentId::KingComponent> {};
