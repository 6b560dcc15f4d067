// Marks a boss.
#pragma once

#include "ecs/core/EcsComponent.h"

struct BossComponent : ComponentOf<ComponentId::BossComponent> {};
