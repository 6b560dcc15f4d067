// The board on screen: its widgets, its layout and the drag in progress. One per battle.
#pragma once

#include <string>
#include <vector>

#include "ecs/core/EcsComponent.h"
#include "ecs/records/FormationGridData.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

class FormationUI;

struct FormationUIComponent : ComponentOf<ComponentId::FormationUIComponent> {
  int target = -1;  ///< The entity with the FormationComponent.
  Ref<FormationUI> ui;
  bool isOther = false;  ///< Not the local player's board: no camera, no touch.
  bool init = false;
  bool isReady = false;
  bool triggerResetGrid = false;
  bool isRefreshGear = false;
  bool waitCameraShotOverAndDestory = false;

  // The entities of its widgets.
  int fomationContainerId = -1;
  int fomationInfoUIID = -1;
  int fomationWallHpUI = -1;
  int sellBtnID = -1;
  int moverID = -1;  ///< The dragged copy of a piece.
  std::vector<int> moverIdList;
  std::vector<int> gridsId;
  std::vector<int> gridKuaiId;
  std::vector<int> haveRoleIds;
  std::vector<int> exRoleIds;
  std::vector<int> lines;
  std::vector<int> delayShowGrids;
  float delayShowGridsTime = -1;
  bool showGridAddEffect = true;
  bool showSellBtn = false;

  // Limits set by the tutorial.
  bool banCtrl = false;
  bool banGridContrl = false;
  bool hideNoChoose = false;
  int onlyCanDragRoleUUID = -1;
  int onlyCanAddGrid = -1;

  // The drag.
  int nowTouchID = -1;
  int nowChooseRoleUUID = -1;  ///< The piece in hand. A bomb may take it at any time.
  int nowChooseGridID = -1;
  Vec3 moverOffset{};
  Vec3 moverStartPos{};
  Vec2 nowPos{-1000, -1000};  ///< The cell under the piece; this value stands for none.

  // What a drop here would do.
  bool isCanAdd = false;
  bool isCanReplace = false;
  bool isCanStarUp = false;
  bool isCanStarUpByBottomRole = false;
  bool isCanSell = false;
  int takePosRoleUUid = -1;
  int starUpUuid = -1;
  std::vector<std::string> upRoleIdList;

  // Layout of the cells, the offer row and the camera.
  float gridSize = kBoardCellSize;
  float gridSizeScale = 1;
  float roleSize = 1.5f;  ///< Touch radius of an offer.
  std::vector<Vec3> roleOldPosList;
  Vec3 roleStartPos{};
  int nowMaxLine = 0;
  int nowRoleXcount = 0;
  float nowRoleWidthSpacing = 0;
  bool useCameraSet = true;
  int cameraLevel = 0;
  Vec3 camerapos{};

  float GetRealGridSize() const { return kBoardCellSize * gridSizeScale; }

  JSON_FIELDS(target, isOther, init, isReady, triggerResetGrid, isRefreshGear, waitCameraShotOverAndDestory,
              fomationContainerId, fomationInfoUIID, fomationWallHpUI, sellBtnID, moverID, moverIdList, gridsId,
              gridKuaiId, haveRoleIds, exRoleIds, lines, delayShowGrids, delayShowGridsTime, showGridAddEffect,
              showSellBtn, banCtrl, banGridContrl, hideNoChoose, onlyCanDragRoleUUID, onlyCanAddGrid, nowTouchID,
              nowChooseRoleUUID, nowChooseGridID, moverOffset, moverStartPos, nowPos, isCanAdd, isCanReplace,
              isCanStarUp, isCanStarUpByBottomRole, isCanSell, takePosRoleUUid, starUpUuid, upRoleIdList, gridSize,
              gridSizeScale, roleSize, roleOldPosList, roleStartPos, nowMaxLine, nowRoleXcount, nowRoleWidthSpacing,
              useCameraSet, cameraLevel, camerapos)
};
