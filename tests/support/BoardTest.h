// A 6 x 4 board with its screen, the game's own templates and rows of round figures, worked by real touches.
#pragma once

#include "battle/board/offers/Offers.h"
#include "battle/board/view/BoardView.h"
#include "config/tables/gears/FunGearData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/units/HeroData.h"
#include "ecs/components/CameraComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "engine/core/List.h"
#include "engine/input/Input.h"
#include "engine/scene/visuals/Camera.h"
#include "playerdata/features/FeatureGates.h"
#include "tests/support/BattleTest.h"
#include "tests/support/GameTest.h"
#include "views/UI_FormationUI.h"

// SetUp leaves the view closed: a test places its pieces, calls Open, works the board with Finger
// or Drag, and reads the result from the board or the view. BattleRig is the second base, so the
// battle is shut down before GameTest is destroyed.
class BoardTest : public GameTest, public BattleRig {
 protected:
  static constexpr char kHero[] = "10001";

  void SetUpTables() override {
    PatchRows<HeroDataHandler>(R"([{"ID": "10001", "CreatSpeed": 0.5}])");
    PatchRows<FunGearDataHandler>(R"([{"ID": "70001", "F1": -0.25}])");
    PatchRows<GameRuleDataHandler>(R"([
      {"Setting": "GearConnect0", "F1": 0.1, "F2": 0.3}, {"Setting": "GearParallel2", "F1": 0.2},
      {"Setting": "Gear1", "F1": 0.25}, {"Setting": "Gear2", "F1": 0.5},
      {"Setting": "Rare1HeroCreatSpeedScale", "F1": 1}, {"Setting": "Rare2HeroCreatSpeedScale", "F1": 1.5},
      {"Setting": "ReRollCoin", "F1": 5}, {"Setting": "HeroGearRare1Cost", "F1": 15}])");
  }

  void SetUp() override {
    GameTest::SetUp();
    StartBattle({"FormationSystem", "FormationGearSystem", "AddGridRogueEffectAniSystem", "AutoDestorySystem",
                 "Render3DSystem", "CameraSystem"});
    // Entities come after StartBattle, which starts a new world without any made earlier.
    EcsPrefabUtility::CreatPrefabEntity(PrefabName::Base_MyGameCamera);
    Spawn<LevelComponent>();
    const Ptr<EcsEntity> entity = Spawn<FormationComponent>();
    boardId = entity->id;
    board = entity->Get<FormationComponent>();
    // Cells run row by row: cell 8 gets x = 8 % 6 = 2 and y = 8 / 6 = 1, and the last, 23, gets 5
    // and 3.
    for (int cell = 0; cell < 24; ++cell) FormatioUtility::AddFormationGrid(*board, cell % 6, cell / 6);
    for (const CellPtr& cell : board->gridList) cell->isNew = false;
    board->zOffset = 6;
    board->coin = 100;
    board->maxUnManpower = 1000;
    board->doorPos = {{-7.3f, 0, -4}, {0, 0, -4}, {7.3f, 0, -4}};
    board->heroList = {std::make_shared<PlayerHerosData>(PlayerHerosData{.id = kHero, .level = 1, .spSkinLevel = 4})};
    for (const char* known : {kHero, "Combie4Hero"}) UserData_Utility::SetUseGear(known);
  }

  PiecePtr Offer(const PieceOrder& order) {
    // The board and the caller hold the same piece, which is how Owns can find it later. It keeps
    // its price and is not on the grid yet.
    return board->roleList.emplace_back(FormatioUtility::CreatFormatioRoleData(*board, order));
  }

  PiecePtr Put(int x, int y, const PieceOrder& order) {
    const PiecePtr piece = Offer(order);
    // Cleared before placing, so setting up a board cannot use up its 100 coins.
    piece->needCoin = 0;
    FormatioUtility::PlacePiece(*board, *piece, x, y);
    // This only raises a flag. Put runs no step, so a caller has to step before reading gear
    // results.
    board->triggerGearCal = true;
    return piece;
  }

  PiecePtr PutSource(int x, int y) { return Put(x, y, {.id = PieceId::PowerSource}); }
  PiecePtr PutHero(int x, int y, int star = 1) { return Put(x, y, {.creatID = kHero, .coin = 15, .star = star}); }

  /// A function gear that completes about one cycle a second when it is driven.
  PiecePtr PutGear(int x, int y, const std::string& fun, float f1 = 0, float f2 = 0) {
    // Borrows gear 60003 and overwrites its function, speed and strengths, so a case decides these
    // itself. The changes are in before the next step runs.
    const PiecePtr gear = Put(x, y, {.creatID = "60003", .forceLevel = 1});
    gear->creatTargetFun = fun;
    gear->creatTargetCreatSpeed = 1;
    gear->creatTargetF1 = f1;
    gear->creatTargetF2 = f2;
    gear->creatTargetF3 = 0;
    gear->funGearEffectPos.clear();
    return gear;
  }

  /// Builds the view anew, as each buying phase does, and lets the camera settle.
  void Open(float seconds = 1.5f) {
    // A second Open replaces the view, so a Hud or view pointer taken earlier belongs to the old
    // one.
    if (viewEntity) viewEntity->Destory();
    auto prepared = std::make_unique<FormationUIComponent>();
    prepared->target = boardId;
    prepared->useCameraSet = false;
    viewEntity = World()->CreatEntity();
    view = viewEntity->Add(std::move(prepared));
    RunSeconds(seconds);
  }

  // Needs an Open first, as viewEntity is null until then.
  Ptr<UI_FormationUI> Hud() const { return BoardView::Of(viewEntity)->Screen(); }
  static Vec3 Cell(int x, int y) { return FormatioUtility::GetPosByGridXY(x, y); }
  Vec3 Slot(const PiecePtr& piece) const {
    return BoardScene::PlaceOf(BoardScene::FindPieceView(view->haveRoleIds, piece->uuid));
  }
  Vec3 SellButton() const { return BoardScene::PlaceOf(view->sellBtnID); }
  PiecePtr At(int x, int y) const { return FormatioUtility::PieceAt(*board, Vec2(x, y)); }
  bool Owns(const PiecePtr& piece) const { return Contains(board->roleList, piece); }
  static std::vector<Ptr<UnitComponent>> Units() {
    std::vector<Ptr<UnitComponent>> units;
    for (const Ptr<EcsEntity> entity : World()->GetEntitys<UnitComponent>())
      units.push_back(entity->Get<UnitComponent>());
    return units;
  }

  // Each event gets a frame of its own, so a press and the move after it are not handled in the
  // same step. The point is projected with the camera as it stands now, which is why Open lets it
  // settle.
  static void Finger(TouchPhase phase, Vec3 ground) {
    const Vec2 pixel(World()->GetSingleCompoent<CameraComponent>()->camera->WorldToScreen(ground));
    Input::Post(PointerEvent{phase, 0, Screen::FlipY(pixel)});
    RunSteps();
  }

  static void Drag(const std::vector<Vec3>& path) {
    // The path needs at least one point. Two points A and B send Began A, Moved A, Moved B and
    // Ended B, which takes four frames.
    Finger(TouchPhase::Began, path.front());
    for (const Vec3& point : path) Finger(TouchPhase::Moved, point);
    Finger(TouchPhase::Ended, path.back());
  }

  int boardId = -1;
  Ptr<FormationComponent> board;
  Ptr<EcsEntity> viewEntity;
  Ptr<FormationUIComponent> view;
};
