// Works out what letting go of the piece in hand would do, and does it.
#pragma once

#include "battle/board/view/BoardView.h"

namespace Dropping {

/// Sets the view's verdicts (place, merge, swap, sell) for where the piece is held. They stand while it stays over one
/// cell.
void FreshGridWhenMove(const BoardView& shown);
/// The same without trusting the last verdicts: gears may have exploded or changed since.
void TestAgain(const BoardView& shown);
/// The entries that the piece would have where it is held.
std::vector<std::string> FakeAddAndGetAllEntry(const BoardView& shown);

/// Carries out the verdicts on a piece that is paid for, and ends the drag.
void FreshTouchFinal(const BoardView& shown, bool isBuy = false);
/// Ends the drag, if there is one, with the piece back where it came from.
void CancelDrag(const BoardView& shown);

}  // namespace Dropping
