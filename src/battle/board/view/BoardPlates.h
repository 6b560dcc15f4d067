// The plates around the board: the wall's health, coins, manpower, the king's skill and the sell button.
#pragma once

#include "battle/board/view/BoardView.h"

namespace BoardPlates {

/// Once a step.
void Refresh(const BoardView& shown);
/// The sell button opens up while a piece is held over it.
void ShowSellButton(const FormationUIComponent& view, bool open);
void ShowSellPrice(const FormationUIComponent& view, const FormatioRoleData& piece);

}  // namespace BoardPlates
