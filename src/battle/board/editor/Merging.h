// Two equal pieces make one of the next star.
#pragma once

#include "battle/board/view/BoardView.h"

namespace Merging {

bool CanMerge(const FormatioRoleData& held, const FormatioRoleData& placed);
/// The placed piece gains a star where it stands, and the held one is deleted.
void CombieAndStarUp(const BoardView& shown, const FormatioRoleData& held, FormatioRoleData& placed);

}  // namespace Merging
