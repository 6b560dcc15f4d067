// Turns the player's touches into picking pieces up, carrying them and letting go.
#pragma once

#include "battle/board/view/BoardView.h"

namespace BoardTouch {

/// Listens to the board's screen for as long as the view lives.
void InitTouch(const BoardView& shown);

/// The index in `haveRoleIds` of the waiting piece at that point of the ground, or -1.
int DetectTouchRole(const FormationUIComponent& view, Vec3 point);
/// The same for the cells.
int DetectTouchGrid(const FormationUIComponent& view, Vec3 point);

}  // namespace BoardTouch
