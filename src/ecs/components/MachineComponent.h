// Marks a machine.
#pragma once

#include "ecs/core/EcsComponent.h"

struct MachineComponent : ComponentOf<ComponentId::MachineComponent> {};
