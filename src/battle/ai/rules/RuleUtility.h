// What the rules of all three modes do alike.
#pragma once

#include "ecs/core/EcsEntity.h"

struct FormationComponent;

namespace RuleUtility {

/// Grants the advanced upgrades of the king's, the week's and the day's boosts; each by the first that names it.
void AdvBuffInit(FormationComponent& formation, bool isInft);
/// Builds the board's view anew.
void ShowBoard();
/// Stops a unit for good, and has it cheer.
void Celebrate(EcsEntity& unit);
/// Whether the developer has asked for the battle to end; the request is used up.
bool TakeFastOver();

}  // namespace RuleUtility
