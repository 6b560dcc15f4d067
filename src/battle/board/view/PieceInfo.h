// The panel that describes the piece under the player's finger.
#pragma once

#include "battle/board/view/BoardView.h"

namespace PieceInfo {

void ShowRoleInfo(const BoardView& shown, const FormatioRoleData& piece);
/// The panel vanishes while the finger is level with it. `finger` is in pixels from the top left.
void MakeWayFor(const BoardView& shown, Vec2 finger);
void HideAllInfo(const BoardView& shown);

}  // namespace PieceInfo
