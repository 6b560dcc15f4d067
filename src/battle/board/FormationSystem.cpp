/*
 * Drives the board in each fixed step: first the board's data, then its views, then the views of
 * single pieces, and last the combine line. Adding or removing a component opens or tears down
 * what belongs to it, while a view's interface and touch handling are set up in its first step.
 * BoardView joins a view to its board for the helpers, which pass requests through flags on the
 * two that are cleared when served.
 */
#include "battle/board/FormationSystem.h"

#include "battle/board/MapUtility.h"
#include "battle/board/editor/BoardTouch.h"
#include "battle/board/editor/Consumption.h"
#include "battle/board/editor/Dropping.h"
#include "battle/board/editor/Rerolls.h"
#include "battle/board/view/BoardBuilding.h"
#include "battle/board/view/BoardPlates.h"
#include "battle/board/view/PlacedPieces.h"
#include "battle/board/view/WaitingRow.h"
#include "battle/presentation/board/FomationRole.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/upgrades/RogueLevelData.h"
#include "ecs/components/CameraComponent.h"
#include "ecs/components/FormationRoleComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/ScreenShotComponent.h"
#include "ecs/components/UnitComponent.h"
#include "engine/core/Console.h"
#include "engine/scene/visuals/Camera.h"
#include "kernel/MyTime.h"
#include "views/UI_FormationUI.h"

REGISTER_SYSTEM(FormationSystem);

namespace {

// The repairs left and their maximum start equal, from F4 in the endless mode and F3 elsewhere.
// Without a level component the battle counts as not endless, so the level has to be there before
// the board is added.
void AllowWallRepairs(FormationComponent& board, Ptr<const LevelComponent> level) {
  const bool endless = level && level->isInft;
  const GameRuleData& rule = GameRule("AdsRepairWall");
  board.repairWallTime = board.repairWallMaxTime = ToInt(endless ? rule.F4 : rule.F3);
  Console::Debug("城墙修复次数：{}||{}", board.repairWallTime, endless);
}

/// Where the camera looks in a fight. At 9:16 it sees z -21 to 26, from the board to the field's far end. A taller
/// screen sees more at both ends, so the view moves up until the waiting row under the board is out of sight, as far
/// as the ground reaches.
float FightDepth(const CameraComponent& camera) {
  constexpr float kDepth = 3, kDesignBottom = -21, kDesignTop = 26, kWaitingRowTop = -25, kGroundEnd = 35;
  constexpr float kDesignAspect = 720.0f / 1280;
  const Ptr<const Camera> lens = camera.camera;
  // Without a lens or a usable size there is nothing to measure, and a width of 0 would divide by
  // zero below, so the plain depth is used.
  if (!lens) return kDepth;
  const Vec2 view = lens->ViewSize();
  if (view.x <= 0 || view.y <= 0) return kDepth;
  const float seen = (kDesignTop - kDesignBottom) * kDesignAspect * view.y / view.x;
  const float more = (seen - (kDesignTop - kDesignBottom)) / 2;
  // At 720 by 1600, `seen` is 58.75 and `more` is 5.875. The view's bottom would fall to -26.875,
  // which is 1.875 below the row's top, and the ground leaves room for 3.125, so the depth is 3 +
  // 1.875 = 4.875. On a screen wider than 9:16 `more` is negative and the depth stays 3.
  return kDepth + std::max(0.0f, std::min(kWaitingRowTop - (kDesignBottom - more), kGroundEnd - (kDesignTop + more)));
}

/// The camera looks at the field in a fight, and slides down to the offers between waves.
void AimCamera(const BoardView& shown, CameraComponent& camera) {
  constexpr float kThreeOffersDepth = -11, kSixOffersDepth = -15;
  const FormationComponent& board = shown.board;
  camera.targetPos.z = !board.isEditorMode      ? FightDepth(camera)
                       : board.isEditorMoreGear ? kSixOffersDepth
                                                : kThreeOffersDepth;
  // `isOther` is tested before the exchange, so such a view neither moves the camera nor uses up
  // its request.
  if (shown.view.isOther || !std::exchange(shown.view.useCameraSet, false)) return;

  camera.targetPos.x = MapUtility::mapCenterPos.x;
  camera.targetPos.z = shown.view.camerapos.z;
  camera.followTargetId = -1;
  camera.posLerpSpeed = 5;
  FormatioUtility::SetCameraLevel(shown.view.cameraLevel);
}

void ServeRedrawRequests(const BoardView& shown) {
  if (shown.view.isRefreshGear || shown.view.triggerResetGrid) PlacedPieces::FreshGrid(shown);
  // -1 stands for no cell. Putting it back while reading makes each request flash once.
  if (const int cell = std::exchange(shown.board.flashTargetGrid, -1); cell != -1)
    FormatioUtility::AddTileRougueEffect(shown.board, shown.view, cell);
  BoardBuilding::RevealNewCells(shown.view);
}

// Without a screenshot component there is nothing to wait for, so a view that is to be destroyed
// is not held back.
bool IsCaptureOver(Ptr<const ScreenShotComponent> shot) { return !shot || (!shot->trigerShot && shot->step == 2); }

}  // namespace

void FormationSystem::Init() {
  group.Init<FormationUIComponent>(world);
  fomation.Init<FormationComponent>(world);
  roles.Init<FormationRoleComponent>(world);
}

void FormationSystem::FixedUpdate() {
  for (const Ptr<EcsEntity> boardEntity : fomation.GetEntitys()) DealFormation(boardEntity);
  for (const Ptr<EcsEntity> viewEntity : group.GetEntitys()) DealFormationUI(viewEntity);
  for (const Ptr<EcsEntity> pieceView : roles.GetEntitys()) FormatioUtility::FollowPieceView(pieceView);
  // Runs once per step, after all boards and views, and not once for each board.
  Consumption::CombeLineUpdate(false);
}

void FormationSystem::OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  if (const auto view = component->As<FormationUIComponent>(); view && !view->isOther) BoardBuilding::OpenScreen(*view);
  if (const auto parts = component->As<FormationRoleComponent>())
    parts->role = BoardScene::Widget<FomationRole>(entity->id);
  if (const auto board = component->As<FormationComponent>())
    AllowWallRepairs(*board, world->GetSingleCompoent<LevelComponent>());
}

void FormationSystem::OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  if (const auto view = component->As<FormationUIComponent>()) BoardBuilding::TearDown(*view);
  if (component->Is<FormationRoleComponent>()) FormatioUtility::DestroyFollowers(entity);
}

void FormationSystem::CancelDrag(Ptr<EcsEntity> viewEntity) {
  if (const auto shown = BoardView::Of(viewEntity)) Dropping::CancelDrag(*shown);
}

void FormationSystem::ReRollGear(Ptr<EcsEntity> viewEntity, bool choose6Gear) {
  // A reroll asked for before the view's first step has set it up is ignored.
  if (const auto shown = BoardView::Of(viewEntity); shown && shown->view.init) Rerolls::ReRollGear(*shown, choose6Gear);
}

void FormationSystem::DealFormation(Ptr<EcsEntity> boardEntity) const {
  FormationComponent& board = *boardEntity->Get<FormationComponent>();
  // The exchange returns the experience of the step before and stores the present one, so the
  // level is looked up only after a change.
  if (std::exchange(board.oldExp, board.exp) != board.exp)
    board.level = RogueLevelDataHandler::Instance().GetLevel(board.exp);
  // There may be no king, in which case no cooldown runs.
  const Ptr<UnitComponent> king = world->Get<UnitComponent>(board.KingPrefabId);
  // The cooldown runs only during a fight and stops at exactly 0; between waves it stands still.
  if (king && king->skillCd > 0 && !board.isEditorMode)
    king->skillCd = MoveTowards(king->skillCd, 0, MyTime::fixedDeltaTime());
}

void FormationSystem::DealFormationUI(Ptr<EcsEntity> viewEntity) const {
  const std::optional<BoardView> shown = BoardView::Of(viewEntity);
  // A view for which no BoardView can be made is passed over in this step.
  if (!shown) return;
  if (!shown->view.init) {
    BoardBuilding::InitUI(*shown);
    BoardTouch::InitTouch(*shown);
  }
  if (!shown->Chosen()) Dropping::CancelDrag(*shown);  // A bomb may have taken it.
  ServeRedrawRequests(*shown);
  WaitingRow::UpdateRolePos(shown->view);
  BoardPlates::Refresh(*shown);
  if (const auto camera = world->GetSingleCompoent<CameraComponent>()) AimCamera(*shown, *camera);
  // The screen may be absent while the view exists, so only the mode switch and the buttons depend
  // on it.
  if (const Ptr<UI_FormationUI> screen = shown->Screen()) {
    screen->m_EditorMode->SetIndex(shown->board.isEditorMode);
    Rerolls::RefreshButtons(*shown);
  }
  // The view has to outlast the capture, so it is destroyed only when the screenshot is over, and
  // the board is marked ready at the same moment.
  if (shown->view.waitCameraShotOverAndDestory && IsCaptureOver(world->GetSingleCompoent<ScreenShotComponent>())) {
    shown->board.isReady = true;
    viewEntity->Destory();
  }
}
