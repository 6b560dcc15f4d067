// Adding cells, and what stands on and around them. All results are in board order, that of `gridList`.
#pragma once

#include <string>
#include <string_view>

#include "battle/board/Pieces.h"
#include "ecs/components/FormationComponent.h"

namespace FormatioUtility {

/// Warns and changes nothing when the cell exists.
void AddFormationGrid(FormationComponent& board, int x, int y);
/// Where the board can grow: two rings around the origin first, then along its edge.
std::vector<Vec2> GetAroundGridPos(const CellList& cells);
void RandomAddGrid(FormationComponent& board, int count);
/// Lays a tile upgrade on a random plain cell, if there is one.
void RandomAddGridRougue(FormationComponent& board, std::string_view rogueId);

// Null where there is no such cell or piece.
CellPtr GetGrid(const FormationComponent& board, int x, int y);
CellPtr GetGrid(const FormationComponent& board, Vec2 position);
inline CellPtr GetTargetGrid(const FormationComponent& board, int x, int y) { return GetGrid(board, x, y); }
PiecePtr GetRoleDataByUUID(const PieceList& pieces, int uuid);
PiecePtr PieceOn(const FormationComponent& board, const FormationGridData& cell);
PiecePtr PieceAt(const FormationComponent& board, Vec2 position);
/// Its place in `roleList`, or -1.
int IndexOfPiece(const FormationComponent& board, int uuid);

CellList GetGridByRoleUUID(const FormationComponent& board, int uuid);
bool IsOnBoard(const FormationComponent& board, int uuid);
std::vector<int> GetInGridRoleUUIDs(const FormationComponent& board);
/// The pieces that wait beside the board, in the order of `roleList`.
std::vector<int> GetNoInGridRoleUUIDs(const FormationComponent& board);
/// Frees the cells that a piece covers.
void RemoveFromGrid(FormationComponent& board, int uuid);

/// The cells left, right, below and above; and the pieces on them.
CellList Get4862AroundGrid(const FormationComponent& board, const FormationGridData& cell);
PieceList Get4862RoundRoleData(const FormationComponent& board, const FormationGridData& cell);

/// Whether a driven gear, other than a power source, stands there.
bool IsEffectGear(const FormationComponent& board, const FormationGridData& cell);
/// How many separate groups of driven gears touch the cell; at least 1.
int GetGroupCount(const FormationComponent& board, const FormationGridData& cell);
/// Collects the working gears that mesh with the one on this cell. The walk stops at power sources, and lists one in
/// `sources` for each gear that touches it. False when it cannot start there.
bool LinkedGearData(const FormationComponent& board, const CellPtr& cell, PieceList& collected,
                    Ptr<PieceList> sources = nullptr);

/// Whether a hero's gear or a function gear stands on every cell that this gear points at.
bool HasAllPartners(const FormationComponent& board, const FormatioRoleData& gear);

/// The stat entries that a piece gets from the tiles under it and the totems near it.
std::vector<std::string> GetRoleAllAddEntry(const FormationComponent& board, int uuid);
/// The tile upgrades under a piece, each once.
std::vector<std::string> GetRoleRogueID(const FormationComponent& board, int uuid);

}  // namespace FormatioUtility
