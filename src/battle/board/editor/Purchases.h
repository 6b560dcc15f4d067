// Paying for the piece in hand, selling it, and opening its lock.
#pragma once

#include "battle/board/view/BoardView.h"

namespace Purchases {

/// Drops the piece once it is paid for, which with a video is later. If it cannot be, it goes back.
void PayAndDrop(const BoardView& shown, const PiecePtr& piece);
void Sell(const BoardView& shown, const FormatioRoleData& piece);
/// Offers to open a lock for gems or a video. Whatever comes of it, the gear then goes back to its cell.
void UnlockFixGearVidAndGem(const BoardView& shown, const PiecePtr& piece);

// These take the price, or tell the player that it is too much and return false.
bool SpendCoins(FormationComponent& board, int price);
bool SpendGems(int price, std::string_view purpose);

}  // namespace Purchases
