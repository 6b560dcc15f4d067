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
