// Adding one to any entity shakes the camera once.
#pragma once

#include "ecs/core/EcsComponent.h"

struct CameraSmallShakeComponent : ComponentOf<ComponentId::CameraSmallShakeComponent> {};
