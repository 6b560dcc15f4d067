// The parts of the running battle that its tutorials read and steer.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class UI_InGameTopUI;
struct FormationComponent;
struct FormationUIComponent;

namespace GuidedBattle {

/// Null before the battle is set up. The board's view is built anew for every buying phase.
Ptr<FormationComponent> Board();
Ptr<FormationUIComponent> BoardUi();
/// Null while the top bar is hidden.
Ptr<UI_InGameTopUI> TopBar();

int Wave();
float& Speed();
bool IsEditing();
bool IsFighting();
bool IsOver();
bool IsOverlayClosed();

// On the UI root.
Vec2 PointOfEntity(int entityId);
Vec2 PointOfManpower();

}  // namespace GuidedBattle
