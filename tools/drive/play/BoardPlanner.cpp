/*
 * Scores a board layout with one number and picks the drag that raises it most per coin, or a
 * placed piece to give up when coins are short. BestMove pairs each piece that may be picked up
 * with each cell that takes it, and scores the outcome on a fresh copy, so the given board stays
 * unchanged. PieceToSell covers the case where no piece makes heroes and the cheapest one on offer
 * is out of reach. Neither function touches the game: they return a choice, and the caller carries
 * it out.
 */
#include "tools/drive/play/BoardPlanner.h"

#include <algorithm>

#include "battle/board/cells/BoardCells.h"
#include "battle/board/editor/Merging.h"
#include "battle/board/machine/GearTrain.h"
#include "ecs/components/FormationComponent.h"
#include "engine/core/List.h"

namespace {

using namespace FormatioUtility;

void CopyLayout(const FormationComponent& from, FormationComponent& to) {
  // Cells and pieces are cloned, not shared, because a trial move rewrites cell owners and stars.
  // Coins are not copied, so affordability must be checked on the original board.
  for (const CellPtr& cell : from.gridList) to.gridList.push_back(std::make_shared<FormationGridData>(*cell));
  for (const PiecePtr& piece : from.roleList) to.roleList.push_back(std::make_shared<FormatioRoleData>(*piece));
}

void Apply(FormationComponent& board, BoardMove move) {
  FormationGridData& cell = *board.gridList.at(move.cell);
  RemoveFromGrid(board, move.pieceUuid);
  // On a merge the dragged piece ends up in no cell and the one already there gains a star, so a
  // score summed over cells counts the pair once.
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
  // The gear state is worked out again for the trial layout before the sum below reads it.
  GearTrain::MarkAllGearForDynamic(board);
  GearTrain::TriggerGearCDCal(board);

  float heroes = 0;
  float factor = 1;
  for (const CellPtr& cell : board.gridList) {
    const PiecePtr piece = PieceOn(board, *cell);
    if (!piece) continue;
    factor += (piece->isFunGear && piece->isDynamic ? kFunGearBonus : 0) - kCellCost;
    // Each star multiplies the weight by 2.5: at equal speed, two one-star heroes count 2, and the
    // two-star hero they merge into counts 2.5.
    if (IsProducer(*piece)) heroes += piece->creatSpeed * std::pow(kStarFactor, static_cast<float>(piece->star - 1));
  }
  return heroes * factor;
}

bool CostsMoreThanCoins(const FormatioRoleData& piece) {
  return piece.needVideo || IsSoldForGems(piece) || !piece.combieNeedList.empty();
}

bool IsFixed(const FormatioRoleData& piece) {
  return IsPowerSource(piece) || piece.isBringGear || piece.isPosLock || !piece.isFixedEnable;
}

bool CanPickUp(const FormationComponent& board, const FormatioRoleData& piece) {
  return !CostsMoreThanCoins(piece) && !IsFixed(piece) && piece.needCoin <= board.coin;
}

bool IsPlaced(const FormationComponent& board, const FormatioRoleData& piece) {
  return !GetGridByRoleUUID(board, piece.uuid).empty();
}

/// The price of the cheapest hero on offer that coins buy, if there is one.
std::optional<int> CheapestHero(const FormationComponent& board) {
  std::optional<int> cheapest;
  for (const PiecePtr& piece : board.roleList) {
    if (!IsProducer(*piece) || IsPlaced(board, *piece) || CostsMoreThanCoins(*piece)) continue;
    cheapest = std::min(cheapest.value_or(piece->needCoin), piece->needCoin);
  }
  return cheapest;
}

bool CanDrop(const FormationComponent& board, const FormatioRoleData& piece, const FormationGridData& cell) {
  const PiecePtr placed = PieceOn(board, cell);
  return !placed || (placed->uuid != piece.uuid && placed->isFixedEnable && Merging::CanMerge(piece, *placed));
}

}  // namespace

std::optional<BoardMove> BestMove(const FormationComponent& board) {
  constexpr float kLeastGain = 1.005f;
  // Raising the baseline by half a percent rejects moves that barely change the score.
  const float strength = StrengthAfter(board, std::nullopt) * kLeastGain;
  std::optional<BoardMove> best;
  float bestYield = 0;
  for (const PiecePtr& piece : board.roleList) {
    if (!CanPickUp(board, *piece)) continue;
    for (int cell = 0; cell < Count(board.gridList); ++cell) {
      if (!CanDrop(board, *piece, *board.gridList[cell])) continue;
      const BoardMove move{piece->uuid, cell};
      // Gain per coin decides: 1.0 for 10 coins beats 1.5 for 20. Free pieces divide by 1, not by
      // zero.
      const float yield = (StrengthAfter(board, move) - strength) / static_cast<float>(std::max(piece->needCoin, 1));
      if (yield <= bestYield) continue;
      best = move;
      bestYield = yield;
    }
  }
  return best;
}

std::optional<int> PieceToSell(const FormationComponent& board) {
  if (AnyMakesHeroes(board.roleList)) return {};
  const std::optional<int> price = CheapestHero(board);
  if (!price || *price <= board.coin) return {};
  const int shortfall = *price - board.coin;

  std::vector<PiecePtr> forSale;
  for (const PiecePtr& piece : board.roleList) {
    if (IsPlaced(board, *piece) && !IsFixed(*piece) && SellPrice(*piece) > 0) forSale.push_back(piece);
  }
  const auto sale = [](const PiecePtr& piece) { return SellPrice(*piece); };
  int total = 0;
  for (const PiecePtr& piece : forSale) total += sale(piece);
  // The shortfall is at least 1 here, so an empty list also returns, and back() below has an
  // element.
  if (total < shortfall) return {};

  // The smallest sale that pays for the hero, or else the largest, and another after it.
  std::ranges::sort(forSale, std::less(), sale);
  // Short of 8 coins, sales of 3, 10 and 15 give up the 10; sales of 3, 4 and 5 start with the 5.
  const auto enough = std::ranges::find_if(forSale, [&](const PiecePtr& piece) { return sale(piece) >= shortfall; });
  return (enough != forSale.end() ? *enough : forSale.back())->uuid;
}
