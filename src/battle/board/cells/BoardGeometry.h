// Between cells, the world and the screen; and the board's extent. Board x runs along world x, board y along world z.
#pragma once

#include "battle/board/Pieces.h"
#include "engine/core/Object.h"

class Node;
struct FormationComponent;
struct FormationUIComponent;

namespace FormatioUtility {

inline constexpr float gridSize = kBoardCellSize;

/// The ground under a screen point, whose y grows upward.
Vec3 ScreenToWorldPosition(Vec2 screenPosition);
Vec2 WorldToUiScreenPosition(Vec3 worldPosition);
/// The node at cell (0, 0); null until the view is built.
Ptr<Node> GetGridRoot(const FormationUIComponent& view);
/// The middle of a cell, by default in the battle's one view. The origin until that is built.
Vec3 GetPosByGridXY(int x, int y, Ptr<const FormationUIComponent> view = nullptr);
Vec3 GetPosByGridXY(Vec2 cell, Ptr<const FormationUIComponent> view = nullptr);
/// The cell that holds a world point, whether or not the board has it.
Vec2 GetGridXYByPos(Vec3 point, const FormationUIComponent& view);

/// 0 to 4: how far the camera must stand back to see the board.
int GetCameraLevel(const FormationComponent& board);
void SetCameraLevel(int level);
float GetScaleByGridSize(const CellList& cells);
/// Where the waiting row begins.
Vec3 GetRoleStartPosition(const FormationComponent& board);

// Every extent includes the origin.
int GetMaxWith(const CellList& cells);
int GetMaxHeight(const CellList& cells);
int GetTopY(const CellList& cells);
int GetBottomY(const CellList& cells);
float GetXCenter(const CellList& cells);
float GetYCenter(const CellList& cells);
/// The farthest reach from the origin along each axis.
Vec2 GetGridSize(const CellList& cells);

/// Makes a cell view for each position, and returns their entities.
std::vector<int> CreateGridByData(Ptr<Node> parent, const std::vector<Vec2>& positions);

}  // namespace FormatioUtility
