// The duel's one hero, and its change into the super form and back. The duel's HUD and rules call these.
#pragma once

#include "ecs/core/EcsEntity.h"
#include "engine/core/Math.h"

class DuelTable;
struct OnoComponent;

namespace DuelHero {

/// Which holiday the duel belongs to, and its waves, heroes and levels.
bool IsSecondHoliday();
const DuelTable& Table();
/// The address of the chosen hero's picture, in the form of that star.
std::string Portrait(const OnoComponent& duel, int star, int level);

/// Puts the chosen hero on the field, in the form that OnoComponent::star asks for. Null without its row.
Ptr<EcsEntity> CreatHero(Vec3 pos);
/// The same at the start of a bout, with the health that the last one has left.
void EnterRing(Vec3 pos);
/// Of that form of a hero, at the duel's level.
float FullHealth(std::string_view formId);
/// Either fighter's bar shows its level.
void ShowLevelOnBar(const EcsEntity& fighter);
/// Swaps the hero's entity when its form is no longer the one asked for, and ends a super form that has run out.
void FixedUpdate();
/// False while the hero is dying or dead.
bool isCanStarUp();

}  // namespace DuelHero
