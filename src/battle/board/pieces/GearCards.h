// What a gear's card says about its piece.
#pragma once

#include <string>

#include "battle/board/Pieces.h"

class FomationGearUI;
struct FormationComponent;

/// What the player has to pay with, apart from the battle's coins.
struct Wallet {
  int gems = 0;
  int coupons = 0;

  static Wallet OfPlayer();
};

namespace GearCards {

/// The picture of the gear's wheel.
int WheelOf(const FormatioRoleData& piece);
void ShowIcon(FomationGearUI& card, const FormatioRoleData& piece);
/// What stays as it is until the card is built again.
void Dress(FomationGearUI& card, const FormatioRoleData& piece, const FormationComponent& board);
/// What may change in any step: price, lock, progress and counters. `yaw` is that of the wheel.
void Feed(FomationGearUI& card, const FormatioRoleData& piece, const FormationComponent& board, const Wallet& wallet,
          float yaw);

}  // namespace GearCards
