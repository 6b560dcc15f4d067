#include "tools/drive/play/BoardPlanner.h"

#include "battle/board/cells/BoardCells.h"
#include "battle/board/editor/Merging.h"
#include "battle/board/machine/GearTrain.h"
#include "ecs/components/FormationComponent.h"
#include "engine/core/List.h"

namespace {

using namespace FormatioUtility;

void CopyLayout(const FormationComponent& from, FormationComponent& to) {
  for (const CellPtr& cell : from.gridList) to.gridList.push_back(std::make_shared<FormationGridData>(*cell));
  for (const PiecePtr& piece : from.roleList) to.roleList.push_back(std::make_shared<FormatioRoleData>(*piece));
}

void Apply(FormationComponent& board, BoardMove move) {
  FormationGridData& cell = *board.gridList.at(move.cell);
  RemoveFromGrid(board, move.pieceUuid);
  if (const PiecePtr placed = PieceOn(board, cell)) {
    ++placed->star;
  } else {
    cell.roleDataUuid = move.pieceUuid;
  }
}

/// A rough guess: the heroes made in a second, weighted by their stars, and a little for each helper and free cell.
float StrengthAfter(const FormationComponent& original, std::optional<BoardMove> move) {
  constexpr float kStarFactor = 2.5f;
  constexpr float kFunGearBonus = 0.12f;
  constexpr float kCellCost = 0.01f;
  FormationComponent board;
  CopyLayout(original, board);
  if (move) Apply(board, *move);
  GearTrain::MarkAllGearForDynamic(board);
  GearTrain::TriggerGearCDCal(board);

  float heroes = 0;
  float factor = 1;
  for (const CellPtr& cell : board.gridList) {
    const PiecePtr piece = PieceOn(board, *cell);
    if (!piece) continue;
    factor += (piece->isFunGear && piece->isDynamic ? kFunGearBonus : 0) - kCellCost;
    if (IsProducer(*piece)) heroes += piece->creatSpeed * std::pow(kStarFactor, static_cast<float>(piece->star - 1));
  }
  return heroes * factor;
}

bool CanPickUp(const FormationComponent& board, const FormatioRoleData& piece) {
  const bool costsMoreThanCoins = piece.needVideo || IsSoldForGems(piece) || !piece.combieNeedList.empty();
  const bool isFixed = IsPowerSource(piece) || piece.isBringGear || piece.isPosLock || !piece.isFixedEnable;
  return !costsMoreThanCoins && !isFixed && piece.needCoin <= board.coin;
}

bool CanDrop(const FormationComponent& board, const FormatioRoleData& piece, const FormationGridData& cell) {
  const PiecePtr placed = PieceOn(board, cell);
  return !placed || (placed->uuid != piece.uuid && placed->isFixedEnable && Merging::CanMerge(piece, *placed));
}

}  // namespace

std::optional<BoardMove> BestMove(const FormationComponent& board) {
  constexpr float kLeastGain = 1.005f;
  const float strength = StrengthAfter(board, std::nullopt) * kLeastGain;
  std::optional<BoardMove> best;
  float bestYield = 0;
  for (const PiecePtr& piece : board.roleList) {
    if (!CanPickUp(board, *piece)) continue;
    for (int cell = 0; cell < Count(board.gridList); ++cell) {
      if (!CanDrop(board, *piece, *board.gridList[cell])) continue;
      const BoardMove move{piece->uuid, cell};
      const float yield = (StrengthAfter(board, move) - strength) / static_cast<float>(std::max(piece->needCoin, 1));
      if (yield <= bestYield) continue;
      best = move;
      bestYield = yield;
    }
  }
  return best;
}
