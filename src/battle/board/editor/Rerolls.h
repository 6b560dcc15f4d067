// New offers for the waiting row: three for coins, or six for a video or gems.
#pragma once

#include "battle/board/view/BoardView.h"

namespace Rerolls {

/// Free of charge. Every piece that is not on the board goes.
void ReRollGear(const BoardView& shown, bool choose6Gear);

void BuyWithCoins(const BoardView& shown);
void BuyWithVideoOrGems(const BoardView& shown);
/// Shows prices and what is left on the two buttons.
void RefreshButtons(const BoardView& shown);

}  // namespace Rerolls
