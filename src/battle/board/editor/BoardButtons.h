// The buttons that go with the board: the two re-rolls, the fight, and the king's skill.
#pragma once

#include "battle/board/view/BoardView.h"

namespace BoardButtons {

/// They answer for as long as the view lives.
void Install(const BoardView& shown);

}  // namespace BoardButtons
