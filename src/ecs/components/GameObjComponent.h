// Marks a plain object of the battle.
#pragma once

#include "ecs/core/EcsComponent.h"

struct GameObjComponent : ComponentOf<ComponentId::GameObjComponent> {};
