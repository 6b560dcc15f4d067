// The components of which the running battle has one each. Asking for one that its mode lacks is a fault.
#pragma once

#include "ecs/components/FormationComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/MainInGameUIComponent.h"
#include "ecs/components/RuleComponent.h"
#include "ecs/core/EcsWorld.h"
#include "ecs/game/GameCore.h"

namespace Battle {

template <class Component>
Component& The() {
  return *GameCore::World()->GetSingleCompoent<Component>();
}

inline FormationComponent& Board() { return The<FormationComponent>(); }
inline LevelComponent& Level() { return The<LevelComponent>(); }
inline MainInGameUIComponent& Hud() { return The<MainInGameUIComponent>(); }
inline RuleComponent& Rule() { return The<RuleComponent>(); }

}  // namespace Battle
