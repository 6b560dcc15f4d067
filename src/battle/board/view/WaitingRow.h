// The row below the board. Every piece has a view in it, which is hidden while the piece is placed or in hand.
#pragma once

#include "battle/board/view/BoardView.h"

namespace WaitingRow {

/// Makes the views anew, and lines up those that show.
void Build(const BoardView& shown);
/// Shows and hides the views. With `autoSort` those that show get new slots, to which they jump or else glide.
void FreshRoleBar(const BoardView& shown, bool fixPosNow = false, bool autoSort = false);
/// Lets the views glide to their slots. Once a step.
void UpdateRolePos(const FormationUIComponent& view);

}  // namespace WaitingRow
