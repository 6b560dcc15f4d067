// A special hero uses up pieces of the top star when it is placed. While it is held, ghosts and lines point them out.
#pragma once

#include "battle/board/view/BoardView.h"

namespace Consumption {

void ShowGhosts(const BoardView& shown, const FormatioRoleData& held);
void HideGhosts(const BoardView& shown);

void CreatCombieLine(const BoardView& shown, const FormatioRoleData& held);
void ClearCombieLine(FormationUIComponent& view);
/// Stretches every line between its two ends. With `fix` it turns at once.
void CombeLineUpdate(bool fix);

void Consume(const BoardView& shown, FormatioRoleData& placed);

}  // namespace Consumption
