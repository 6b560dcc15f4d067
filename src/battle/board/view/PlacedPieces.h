// The views of the pieces that stand on the board.
#pragma once

#include "battle/board/view/BoardView.h"

namespace PlacedPieces {

/// Builds them all anew, and notes in each piece where it stands in the world.
void FreshGrid(const BoardView& shown);
/// Loads the icons of the waiting row's cards again.
void FreshGridAll(const BoardView& shown);

}  // namespace PlacedPieces
