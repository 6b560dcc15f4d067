// Makes and prices the board's pieces.
#pragma once

#include <string>
#include <string_view>

#include "battle/board/Pieces.h"

struct FormationComponent;

/// What a piece is made from: CreatFormatioRoleData(board, {.creatID = "10001", .coin = 12}).
struct PieceOrder {
  std::string id = PieceId::WorkingGear;
  std::string useFormatTemplateID = kOneCellShape;  ///< Empty takes the shape from the row of `id`.
  std::string creatID;                              ///< The hero that it produces, or the function gear that it is.
  int coin = 0;
  std::vector<std::string> combieNeedList;
  bool isForceCoin = false;  ///< A function gear costs `coin`, and not what its row says.
  int forceLevel = -1;       ///< -1 takes the level, or the rarity, of what the player has brought.
  int forceStar = -1;
  int star = 1;  ///< The piece's own merge grade.
};

namespace FormatioUtility {

/// A piece with the board's next uuid, in none of its lists yet. One whose shape has no row covers a single cell.
PiecePtr CreatFormatioRoleData(FormationComponent& board, const PieceOrder& order);
/// Stands a piece of `roleList` on a cell, as a battle's set-up does. False when the board has no such cell.
bool PlacePiece(FormationComponent& board, FormatioRoleData& piece, int x, int y);

/// A hero's price after the "ReduceCostCoins" entries that name it; at least 1.
int ReduceHeroCoin(int coin, std::string_view heroID, const std::vector<std::string>& entries);
/// Grouped by id, in order of first appearance.
PieceList SortFormationRoleDataList(const PieceList& pieces);

/// Deletes a piece from the board and its cells, with the entities that belong to it. The placed pieces are redrawn,
/// and the gear train recalculated, in the next step.
void RemoveOneRole(FormationComponent& board, int uuid);
/// Deletes every piece that covers no cell.
void RemoveWaitingRoles(FormationComponent& board);

/// Whether the wall already blocks as many gates as it may.
bool GateFullBlockUp(int wallId);

}  // namespace FormatioUtility
