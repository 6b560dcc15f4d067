/*
 * Builds the entities that show a board and discards them again. OpenScreen makes the UI screen
 * and the plates; InitUI makes the container, the cells, the waiting row, the placed pieces and
 * the extra heroes, in that order, since later steps read ids that earlier ones stored. Those ids
 * live in FormationUIComponent, and TearDown works from them. New cells are hidden at creation and
 * handed over to RevealNewCells, which shows them together after a short delay.
 */
#include "battle/board/view/BoardBuilding.h"

#include "battle/board/MapUtility.h"
#include "battle/board/view/PlacedPieces.h"
#include "battle/board/view/WaitingRow.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/FormationGridAddRougeEffectComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "ui/screens/battle/board/FormationUI.h"
#include "views/UI_FormationUI.h"

namespace BoardBuilding {
namespace {

int CreatePlate(std::string_view prefab, bool shown) {
  const int id = EcsPrefabUtility::CreatPrefabEntity(prefab)->id;
  BoardScene::SetShown(id, shown);
  return id;
}

/// Centred across the map, with its top edge `zOffset` below the map's centre.
void CreateContainer(const BoardView& shown) {
  using namespace FormatioUtility;
  const CellList& cells = shown.board.gridList;
  const float size = shown.view.GetRealGridSize();
  const auto dir = static_cast<float>(shown.board.dir);
  // Half a cell is added because the edge lies half a size beyond the top row's centre. With size
  // 2 and GetTopY 3 the height is 7, so for dir 1 the origin lies 7 plus zOffset below the map's
  // centre. For dir -1 both terms change sign and the container is turned by 180 degrees.
  const float height = size * static_cast<float>(GetTopY(cells)) + size / 2;
  const Vec3 origin{MapUtility::mapCenterPos.x - GetXCenter(cells) * size * dir, 0,
                    MapUtility::mapCenterPos.z - height * dir - shown.board.zOffset * dir};
  const Vec3 turn{0, dir < 0 ? 180 : 0, 0};
  shown.view.fomationContainerId =
      EcsPrefabUtility::CreatPrefabEntity(PrefabName::Base_MyFormation_FomationContainer, origin, turn)->id;
  BoardScene::JumpTo(shown.view.fomationContainerId, origin);
  shown.view.cameraLevel = GetCameraLevel(shown.board);
  shown.view.camerapos = origin + Vec3(0, 0, GetYCenter(cells) * size);
}

// Only attaches the component to the cell's view, with the cell and a time of 1; nothing is played
// here.
void DropTileOnto(int cellViewId, const CellPtr& cell) {
  Console::Warning("显示特殊效果QQQ");
  auto drop = std::make_unique<FormationGridAddRougeEffectComponent>();
  drop->gridData = cell;
  drop->time = 1;
  GameCore::World()->GetEntityByID(cellViewId)->Add(std::move(drop));
}

void DressCell(const BoardView& shown, const CellPtr& cell, int cellViewId) {
  constexpr float kRevealDelay = 0.5f;
  FormationUIComponent& view = shown.view;
  // The flag is read and cleared in one go, but only while showGridAddEffect is on, so a cell
  // built with effects off stays new. The cells of one build share a single clock, which is set to
  // the same delay again for each of them.
  if (view.showGridAddEffect && std::exchange(cell->isNew, false)) {
    view.delayShowGrids.push_back(cellViewId);
    view.delayShowGridsTime = kRevealDelay;
    BoardScene::SetShown(cellViewId, false);
  }
  if (cell->rogueId.empty()) return;
  FormatioUtility::ShowTileIcon(cellViewId, *cell);
  if (view.showGridAddEffect && Contains(shown.board.newAddSpTileList, cell)) DropTileOnto(cellViewId, cell);
}

void CreateCells(const BoardView& shown) {
  const CellList& cells = shown.board.gridList;
  std::vector<Vec2> positions;
  for (const CellPtr& cell : cells) positions.push_back(PositionOf(*cell));
  // gridsId runs parallel to gridList: entry i is the view of cell i. The loop below and
  // PlacedPieces::FreshGrid both count on that.
  shown.view.gridsId = FormatioUtility::CreateGridByData(FormatioUtility::GetGridRoot(shown.view), positions);
  for (size_t i = 0; i < cells.size(); ++i) DressCell(shown, cells[i], shown.view.gridsId[i]);
}

void CreateExtraHero(const BoardView& shown, FormatioRoleData& piece, Vec3 pos) {
  const Ptr<EcsEntity> hero = GameEnetityFactory::CreatHero(
      {.id = piece.id, .pos = pos, .addbuff = false, .parentid = shown.boardEntity->id, .addManpowerCom = true});
  // If no hero came about, no id is recorded and piece.teamPos keeps its old value.
  if (!hero) return;
  const bool isLocal = shown.board.isLocal;
  hero->Get<AnimatorComponent>()->SetSkin(isLocal ? "Blue1" : "Red1");
  // With its AI and HUD banned the hero is there for show.
  hero->Get<AIComponent>()->ban = true;
  hero->Get<HudComponent>()->ban = true;
  hero->Get<TransformComponent>()->eulerAngles.y = isLocal ? 0 : 180;
  // Turns the unit's facing to -z, to agree with the yaw of 180 degrees just set.
  if (!isLocal) hero->Get<UnitComponent>()->rotateDir.z = -1;
  piece.teamPos = pos;
  shown.view.exRoleIds.push_back(hero->id);
}

}  // namespace

// Overwrites the stored screen and plate ids without discarding earlier ones; that is TearDown's
// task. The sell button and the wall plate start hidden.
void OpenScreen(FormationUIComponent& view) {
  HideUI<FormationUI>();
  view.ui = ShowUI<FormationUI>();
  view.fomationInfoUIID = CreatePlate(PrefabName::Base_MyFormation_FomationInfoUI, true);
  view.sellBtnID = CreatePlate(PrefabName::Base_MyFormation_SellBtn, false);
  view.fomationWallHpUI = CreatePlate(PrefabName::Base_MyFormation_FomationWallHpUI, false);
}

void InitUI(const BoardView& shown) {
  shown.view.init = true;
  shown.view.gridSizeScale = 1;
  // The container has to exist before CreateCells, which asks the view for its grid root, and
  // FreshGrid in turn needs the gridsId that CreateCells fills.
  CreateContainer(shown);
  CreateCells(shown);
  WaitingRow::Build(shown);
  PlacedPieces::FreshGrid(shown);
  CreatExRole(shown);
  shown.board.triggerGearCal = true;
  Console::Debug("初始化阵容格子");
}

void CreatExRole(const BoardView& shown) {
  // The old figures go first, so this can be called again at any time; with an empty list it just
  // removes them.
  BoardScene::Discard(shown.view.exRoleIds);
  const PieceList& extras = shown.board.exAddRoleList;
  const auto dir = static_cast<float>(shown.board.dir);
  for (int i = 0; i < Count(extras); ++i) {
    // Spreads the heroes evenly around the middle: three get -1, 0 and 1, two get -0.5 and 0.5.
    // The cast comes before the division, as whole numbers would lose the halves.
    const float fromMiddle = static_cast<float>(2 * i + 1 - Count(extras)) / 2;
    const float x = MapUtility::mapCenterPos.x + shown.view.nowRoleWidthSpacing * fromMiddle * dir;
    CreateExtraHero(shown, *extras[i], {x, 0, shown.view.roleStartPos.z + dir / 2});
  }
}

void RevealNewCells(FormationUIComponent& view) {
  // Zero or less means that nothing is pending, so a call without new cells costs next to nothing.
  if (view.delayShowGridsTime <= 0) return;
  view.delayShowGridsTime -= MyTime::fixedDeltaTime();
  if (view.delayShowGridsTime > 0) return;
  view.delayShowGridsTime = -1;
  // The list is emptied as it is taken, so a cell gets its effect once and the next batch starts
  // from nothing.
  for (const int id : std::exchange(view.delayShowGrids, {})) {
    BoardScene::SetShown(id, true);
    GameEnetityFactory::CreatEffect(PrefabName::Base_MyFormation_GetNewGridEffect,
                                    BoardScene::NodeOf(id)->WorldPosition());
  }
}

void TearDown(FormationUIComponent& view) {
  // view.ui is already null by the time Hide runs, so nothing called from there finds the closing
  // screen through the view.
  if (const Ptr<FormationUI> screen = std::exchange(view.ui, nullptr)) screen->Hide();
  view.init = false;
  for (auto* ids :
       {&view.gridsId, &view.gridKuaiId, &view.haveRoleIds, &view.exRoleIds, &view.moverIdList, &view.lines})
    BoardScene::Discard(*ids);
  for (int* id :
       {&view.fomationInfoUIID, &view.sellBtnID, &view.fomationWallHpUI, &view.fomationContainerId, &view.moverID})
    BoardScene::Discard(*id);
}

}  // namespace BoardBuilding
