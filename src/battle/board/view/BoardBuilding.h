// Builds a board's view, and takes it down again.
#pragma once

#include "battle/board/view/BoardView.h"

namespace BoardBuilding {

/// The board's screen and the plates around it.
void OpenScreen(FormationUIComponent& view);
/// Cells, pieces and the waiting row.
void InitUI(const BoardView& shown);
/// Rebuilds the figures of the extra heroes.
void CreatExRole(const BoardView& shown);
/// Shows new cells once their delay is over. Once a step.
void RevealNewCells(FormationUIComponent& view);
void TearDown(FormationUIComponent& view);

}  // namespace BoardBuilding
