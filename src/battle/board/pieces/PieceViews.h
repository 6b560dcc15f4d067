// Builds the entities that show a piece: its shape, the gear or figure on it, and its card.
#pragma once

#include "battle/board/Pieces.h"
#include "engine/core/Object.h"

class EcsEntity;
struct FormationComponent;
struct FormationUIComponent;

struct PieceLook {
  bool useOutLine = false;
  bool showGrid = false;
  bool isMover = false;  ///< Drawn above the board.
};

namespace FormatioUtility {

/// A new view of a piece.
Ptr<EcsEntity> CreatRoleView(Ptr<EcsEntity> boardEntity, FormatioRoleData& piece, Vec3 pos, PieceLook look,
                             float scale = 1, float yaw = 0);
/// The copy that is dragged.
Ptr<EcsEntity> CreatRoleMover(Ptr<EcsEntity> boardEntity, Vec3 pos, FormatioRoleData& piece, float scale = 1);
/// A view for each piece, laid out in rows from `startY` down. Returns their entities.
std::vector<int> CreatRoleItemByData(Ptr<EcsEntity> boardEntity, float startY, const PieceList& pieces,
                                     FormationUIComponent& view, Vec2 cellSize, float scale = 1);
/// Builds anew all that a piece view shows.
void FlashFormarionRoleByHero(Ptr<EcsEntity> boardEntity, Ptr<EcsEntity> pieceView, FormatioRoleData& piece,
                              PieceLook look);
/// Moves a piece view and its followers without sliding.
void SetRolePosNow(int pieceViewId, Vec3 pos, bool isShow);
/// Takes a piece view's followers along to where it is now. Once a step.
void FollowPieceView(Ptr<EcsEntity> pieceView);
void DestroyFollowers(Ptr<EcsEntity> pieceView);

/// Shows the icon of a tile upgrade on a cell view.
void ShowTileIcon(int cellViewId, const FormationGridData& cell);
/// The same for the cell with that index, if it has an upgrade, and with an effect.
void AddTileRougueEffect(const FormationComponent& board, const FormationUIComponent& view, int cellIndex);
/// Sends a unit towards the piece that made it.
void GetRoleNextTargetPos(const FormationUIComponent& view, Ptr<EcsEntity> unit);

}  // namespace FormatioUtility
