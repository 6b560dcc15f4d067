/*
 * Converts between cells, world points and screen points, and derives the camera distance, view
 * scale and waiting row from the board's size. Cell positions are measured from the grid root of
 * the view, scaled by its real cell size, so they follow the view when it moves or shrinks. The
 * size functions rest on one bounding box, which starts as the single cell (0, 0) and widens to
 * take in the given cells.
 */
#include "battle/board/cells/BoardGeometry.h"

#include "battle/board/MapUtility.h"
#include "battle/board/pieces/BoardScene.h"
#include "battle/presentation/board/FomationContainer.h"
#include "ecs/components/CameraComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "engine/core/List.h"
#include "engine/scene/visuals/Camera.h"
#include "kernel/ui/UIModule.h"

namespace {

struct Extent {
  Vec2i min{0, 0};
  Vec2i max{0, 0};
};

Extent ExtentOf(const CellList& cells) {
  Extent extent;
  for (const CellPtr& cell : cells) {
    extent.min = {std::min(extent.min.x, cell->x), std::min(extent.min.y, cell->y)};
    extent.max = {std::max(extent.max.x, cell->x), std::max(extent.max.y, cell->y)};
  }
  return extent;
}

Vec2 CenterOf(const CellList& cells) {
  const Extent extent = ExtentOf(cells);
  // The sum becomes a float vector before the division, so columns -1 to 2 have their centre at
  // 0.5.
  return Vec2(extent.min + extent.max) / 2.0f;
}

Ptr<CameraComponent> BattleCamera() { return GameCore::World()->GetSingleCompoent<CameraComponent>(); }

}  // namespace

namespace FormatioUtility {

Vec3 ScreenToWorldPosition(Vec2 screenPosition) {
  const Ray ray = BattleCamera()->camera->ScreenToRay(screenPosition);
  // Solves origin.y + t * direction.y = 0 for the point at height 0: from 20 up with a direction.y
  // of -0.8, t is 25. The ray must not run level.
  return ray.At(-ray.origin.y / ray.direction.y);
}

Vec2 WorldToUiScreenPosition(Vec3 worldPosition) {
  return UIModule::Instance()->ScreenPosToUiScreenPosition(Vec2(BattleCamera()->camera->WorldToScreen(worldPosition)));
}

Ptr<Node> GetGridRoot(const FormationUIComponent& view) {
  const Ptr<FomationContainer> container = BoardScene::Widget<FomationContainer>(view.fomationContainerId);
  return container ? container->gridRoot.Get() : nullptr;
}

Vec3 GetPosByGridXY(int x, int y, Ptr<const FormationUIComponent> view) { return GetPosByGridXY(Vec2(x, y), view); }

Vec3 GetPosByGridXY(Vec2 cell, Ptr<const FormationUIComponent> view) {
  constexpr float kJustAboveGround = 0.01f;
  if (!view) view = GameCore::World()->GetSingleCompoent<FormationUIComponent>();
  const Ptr<Node> root = view ? GetGridRoot(*view) : nullptr;
  if (!root) return {};
  const Vec3 pos = root->WorldPosition() + OnGround(cell * view->GetRealGridSize());
  return {pos.x, kJustAboveGround, pos.z};
}

Vec2 GetGridXYByPos(Vec3 point, const FormationUIComponent& view) {
  const float size = view.GetRealGridSize();
  // Cells are centred on their positions, so cell (0, 0) begins half a cell before the root. With
  // size 2 and the root at 0, x = 0.9 falls in column 0, 1.1 in column 1 and -1.1 in column -1.
  // Needs a built view, unlike GetPosByGridXY.
  const Vec3 corner = GetGridRoot(view)->WorldPosition() - Vec3(size / 2);
  return {std::floor((point.x - corner.x) / size), std::floor((point.z - corner.z) / size)};
}

int GetCameraLevel(const FormationComponent& board) {
  // Height counts one row extra. A 7 by 7 board has span 8 and level 2; spans up to 5 give level
  // 0, and from 12 on it stays at 4.
  const int span = std::max(GetMaxWith(board.gridList), GetMaxHeight(board.gridList) + 1);
  return Clamp((span - 4) / 2, 0, 4);
}

void SetCameraLevel(int level) {
  constexpr std::array kDistances{-15.0f, -19.0f, -24.0f, -29.69f, -37.8f};
  constexpr float kPitch = 80;
  if (!HasIndex(kDistances, level)) return;
  BattleCamera()->dis = kDistances[level];
  BattleCamera()->targetAngle.x = kPitch;
}

float GetScaleByGridSize(const CellList& cells) {
  constexpr int kLargestAtFullSize = 5;
  constexpr std::array kScales{1.0f, 0.85f, 0.7f, 0.65f, 0.58f, 0.53f, 0.48f, 0.43f, 0.3f};
  const int span = std::max(GetMaxWith(cells), GetMaxHeight(cells) + (UIModule::Instance()->isLongScreen() ? 0 : 1));
  // Span 5 or less keeps full size, 7 gives 0.7, and 13 or more gives 0.3.
  return kScales[Clamp(span - kLargestAtFullSize, 0, Count(kScales) - 1)];
}

Vec3 GetRoleStartPosition(const FormationComponent& board) {
  constexpr float kGapBelowBoard = 7.43f;
  const float depth = gridSize * static_cast<float>(GetMaxHeight(board.gridList)) + kGapBelowBoard;
  // The sign of `dir` picks the side of the map centre, and a taller board pushes the row farther
  // out.
  return {0, 0, MapUtility::mapCenterPos.z - static_cast<float>(board.dir) * depth};
}

int GetMaxWith(const CellList& cells) {
  const Extent extent = ExtentOf(cells);
  return extent.max.x - extent.min.x + 1;
}

int GetMaxHeight(const CellList& cells) { return GetTopY(cells) - GetBottomY(cells) + 1; }
int GetTopY(const CellList& cells) { return ExtentOf(cells).max.y; }
int GetBottomY(const CellList& cells) { return ExtentOf(cells).min.y; }
float GetXCenter(const CellList& cells) { return CenterOf(cells).x; }
float GetYCenter(const CellList& cells) { return CenterOf(cells).y; }

Vec2 GetGridSize(const CellList& cells) {
  const Extent extent = ExtentOf(cells);
  // Columns -1 to 3 give 3. The minimum is at most 0, so its negation is a distance.
  return Vec2(std::max(extent.max.x, -extent.min.x), std::max(extent.max.y, -extent.min.y));
}

std::vector<int> CreateGridByData(Ptr<Node> parent, const std::vector<Vec2>& positions) {
  std::vector<int> ids;
  for (const Vec2& position : positions) {
    // Uses the plain `gridSize`, not a view's real size. The ids come back in the order of
    // `positions`.
    const int id =
        EcsPrefabUtility::CreatPrefabEntity(PrefabName::Base_MyFormation_Grid, OnGround(position * gridSize))->id;
    BoardScene::NodeOf(id)->SetParent(parent);
    BoardScene::JumpTo(id, OnGround(position * gridSize));
    ids.push_back(id);
  }
  return ids;
}

}  // namespace FormatioUtility
