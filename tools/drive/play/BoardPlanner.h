// Chooses a sensible player's next drag on the board, by trying each one on a copy.
#pragma once

#include <optional>

struct FormationComponent;

struct BoardMove {
  int pieceUuid;
  int cell;  ///< In `gridList`.
};

/// The purchase or merge that adds the most strength for its coins; none if nothing that coins can buy adds any.
std::optional<BoardMove> BestMove(const FormationComponent& board);

/// The placed piece to sell when no piece makes heroes, so that the fight cannot start, and the coins do not pay for
/// the cheapest hero on offer; none if those coins are there, or all the sales would not make them up.
std::optional<int> PieceToSell(const FormationComponent& board);
