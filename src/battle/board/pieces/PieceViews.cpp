/*
 * Creates, rebuilds and moves the entities through which a piece is seen. CreatRoleView makes the
 * view entity and passes it to FlashFormarionRoleByHero, which discards the old followers and lets
 * FollowerBuilder make a unit figure, a totem or a gear, depending on the type in the piece's row.
 * The ids of these followers are kept in the view's FormationRoleComponent, through which
 * FollowPieceView, SetRolePosNow and DestroyFollowers reach them. The remaining functions put
 * upgrade icons on cells and send units to a piece's view.
 */
#include "battle/board/pieces/PieceViews.h"

#include "battle/board/cells/BoardCells.h"
#include "battle/board/cells/BoardGeometry.h"
#include "battle/board/pieces/BoardScene.h"
#include "battle/board/pieces/GearCards.h"
#include "battle/presentation/board/FomationGearUI.h"
#include "battle/presentation/board/FomationGrid.h"
#include "battle/presentation/board/FomationRole.h"
#include "battle/presentation/scene/IconLoaders.h"
#include "config/tables/gears/FormatTemplateData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/HeroType.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/FollowComponent.h"
#include "ecs/components/FormationRoleComponent.h"
#include "ecs/components/FormationRoleWaitUnitComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/ShadowComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/components/UnitCtrlComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "engine/scene/visuals/Visual.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"

namespace {

/// Builds the followers of one piece view.
class FollowerBuilder {
 public:
  // Takes references into the components of both entities, so the board needs its
  // FormationComponent, the view its role and transform components, and the builder must not
  // outlive any of them.
  FollowerBuilder(Ptr<EcsEntity> boardEntity, Ptr<EcsEntity> pieceView, FormatioRoleData& piece)
      : boardId(boardEntity->id),
        board(*boardEntity->Get<FormationComponent>()),
        shown(*pieceView->Get<FormationRoleComponent>()),
        place(*pieceView->Get<TransformComponent>()),
        piece(piece) {}

  // The figure comes from the same factory call as a hero, so its AI is banned and its scene limit
  // lifted to leave it standing as part of the view.
  void BuildUnit() {
    const Ptr<EcsEntity> figure = GameEnetityFactory::CreatHero(
        {.id = piece.id, .pos = place.pos, .level = piece.creatTargetLevel, .star = piece.star, .parentid = boardId});
    if (!figure) return;
    shown.followHeroId = figure->id;
    figure->Get<AnimatorComponent>()->SetSkin(board.isLocal ? "Blue" : "Red");
    figure->Get<AIComponent>()->ban = true;
    figure->Get<FRigidComponent>()->useSceneLimit = false;
    figure->Get<TransformComponent>()->Resize(place.scale * kFigureScale);
    figure->Get<UnitComponent>()->rotateDir = Vec3(0, 0, board.dir);
    figure->Get<UnitComponent>()->roleuuid = piece.uuid;
  }

  void BuildTotem(const HeroData& row) { BuildModel(row, 0, kFigureScale); }

  // A power source is finished once its bearing has an icon. Other gears go on to a wheel, a card
  // and, when they apply, a pedestal and a floating price.
  void BuildGear(const HeroData& row, bool isMover) {
    const char* const layer = isMover ? "Effect" : "Gear";
    // A power source is drawn at its own angle, other gears at TargetAngle, which BuildCard also
    // passes to the card so that wheel and card agree.
    const Ptr<Node> model = BuildModel(row, IsPowerSource(piece) ? piece.angle : piece.TargetAngle(), 1);
    // Set before the model is checked, so the view counts as a gear even if no model could be
    // made.
    shown.isGear = true;
    if (!model) return;
    if (const Ptr<Sorted> sorted = model->GetInTree<Sorted>()) sorted->layer = layer;
    if (IsPowerSource(piece)) {
      if (const auto bearing = model->GetInTree<ItemIconLoader>()) bearing->LoadSprite(piece.creatTargetIconRes);
      return;
    }
    model->Get<FomationGearUI>()->SetGear(GearCards::WheelOf(piece));
    // Comes before FloatPrice, whose text follows the card entity stored in followUI.
    BuildCard(layer);
    if (piece.isBringGear && piece.isPosLock) StandOnPedestal();
    // The exchange clears the flag as it reads it, so the price floats up once and not at each
    // rebuild of the view.
    if (std::exchange(piece.needPreCoinEffect, false)) FloatPrice();
  }

 private:
  static constexpr float kFigureScale = 1.5f;

  // Records the new entity as the view's main follower, or -1 if the prefab gave none; callers
  // that go on to use the node have to check it.
  Ptr<Node> BuildModel(const HeroData& row, float yaw, float scale) {
    const auto model = EcsPrefabUtility::CreatPrefabEntity(row.Prefab, place.pos, {0, yaw, 0}, place.scale * scale);
    shown.followHeroId = model ? model->id : -1;
    return BoardScene::NodeOf(shown.followHeroId);
  }

  // Dress sets the lasting parts and Feed the changing ones, so the card is complete from the
  // moment it appears. The two assignments at the top alter the piece itself and outlive this
  // view.
  void BuildCard(std::string_view layer) {
    if (IsSpeedGear(piece)) piece.exStar = 0;
    if (IsWorkingGear(piece) && board.isEditorMode) piece.cdValue = 1;  // A full icon looks better than an empty one.
    const std::string_view prefab =
        IsSpeedGear(piece) ? PrefabName::Base_MyUnits_90002_90002UI : PrefabName::Base_MyUnits_90003_90003UI;
    shown.followUI = GameEnetityFactory::CreatEffect(prefab, place.pos);

    FomationGearUI& card = *BoardScene::Widget<FomationGearUI>(shown.followUI);
    card.SetSortingLayerName(layer);
    GearCards::Dress(card, piece, board);
    GearCards::Feed(card, piece, board, Wallet::OfPlayer(), piece.TargetAngle());
  }

  /// The pedestal belongs to the piece, and outlasts its views.
  void StandOnPedestal() {
    const CellList cells = FormatioUtility::GetGridByRoleUUID(board, piece.uuid);
    // A piece that covers no cell, such as one in the waiting row, has nowhere to put a pedestal.
    if (cells.empty()) return;
    BoardScene::Summon(piece.pedestalId, PrefabName::Base_MyUnits_90003_Module_Pedestal,
                       FormatioUtility::GetPosByGridXY(PositionOf(*cells.front())));
  }

  void FloatPrice() const {
    const Ptr<EcsWorld> world = GameCore::World();
    const int text = GameEnetityFactory::CreatFollowEffect(PrefabName::Base_MyUnits_90003_Effect_CoinTextEffect,
                                                           world->GetEntityByID(shown.followUI));
    BoardScene::SetChildText(text, "Canvas/text", ToText(piece.needCoin));
    if (const Ptr<FollowComponent> follow = world->Get<FollowComponent>(text)) follow->folllowUnactiveDes = true;
  }

  int boardId;
  const FormationComponent& board;
  FormationRoleComponent& shown;
  const TransformComponent& place;
  FormatioRoleData& piece;
};

// A piece whose template has no row is drawn with shape index 0.
void ShowShape(FomationRole& shape, const FormatioRoleData& piece, PieceLook look) {
  const Ptr<const FormatTemplateData> format = FormatTemplateDataHandler::Instance().Find(piece.useFormatTemplate);
  shape.Set(format ? format->UseIndex : 0, look.showGrid, look.useOutLine);
  shape.SetCenterPos();
  shape.SetRare(piece.star, false, false);
}

// Ids without an entity are passed over, so callers can hand in each follower slot whether it is
// filled or not.
void Follow(int followerId, Vec3 pos, bool shown) {
  const Ptr<EcsEntity> follower = GameCore::World()->GetEntityByID(followerId);
  if (!follower) return;
  follower->Get<TransformComponent>()->MoveTo(pos);
  follower->Get<Render3DComponent>()->render = shown;
}

}  // namespace

namespace FormatioUtility {

Ptr<EcsEntity> CreatRoleView(Ptr<EcsEntity> boardEntity, FormatioRoleData& piece, Vec3 pos, PieceLook look, float scale,
                             float yaw) {
  const Ptr<EcsEntity> pieceView =
      EcsPrefabUtility::CreatPrefabEntity(PrefabName::Base_MyFormation_FomationRole, pos, {0, yaw, 0}, Vec3(scale));
  FlashFormarionRoleByHero(boardEntity, pieceView, piece, look);
  return pieceView;
}

// The drag copy shows its grid, so a figure on it also loses its health bar; isMover lifts a gear
// to the "Effect" layer.
Ptr<EcsEntity> CreatRoleMover(Ptr<EcsEntity> boardEntity, Vec3 pos, FormatioRoleData& piece, float scale) {
  return CreatRoleView(boardEntity, piece, pos, {.useOutLine = true, .showGrid = true, .isMover = true}, scale);
}

// Fills rows of six from the left edge. The column count, spacing and start position are also
// stored in the view, the start being mirrored by the board's dir.
std::vector<int> CreatRoleItemByData(Ptr<EcsEntity> boardEntity, float startY, const PieceList& pieces,
                                     FormationUIComponent& view, Vec2 cellSize, float scale) {
  constexpr int kPerRow = 6;
  constexpr float kLeftEdge = -12.5f;
  const FormationComponent& board = *boardEntity->Get<FormationComponent>();
  const auto dir = static_cast<float>(board.dir);
  view.nowRoleXcount = kPerRow;
  view.nowRoleWidthSpacing = cellSize.x;
  view.roleStartPos = {dir * kLeftEdge, 0, startY - board.zOffset * dir};

  std::vector<int> ids;
  for (const PiecePtr& piece : pieces) {
    // Count(ids) is the index of the current piece, since one id is added per round. With cells of
    // 5 by 5, index 7 lands in column 1 of row 1, so x is -7.5 and z is startY - 5.
    const Vec2 offset = Vec2(Count(ids) % kPerRow, Count(ids) / kPerRow) * cellSize;
    const Vec3 pos{kLeftEdge + offset.x, 0, startY - offset.y};
    ids.push_back(CreatRoleView(boardEntity, *piece, pos, {.showGrid = true}, scale)->id);
  }
  return ids;
}

void FlashFormarionRoleByHero(Ptr<EcsEntity> boardEntity, Ptr<EcsEntity> pieceView, FormatioRoleData& piece,
                              PieceLook look) {
  const Ptr<FormationRoleComponent> shown = pieceView->Get<FormationRoleComponent>();
  shown->uuid = piece.uuid;
  shown->targetFomationId = boardEntity->id;
  // Must precede the building below, which overwrites the follower ids; the old entities could
  // then no longer be found and would stay in the scene.
  DestroyFollowers(pieceView);
  const Ptr<const HeroData> row = HeroDataHandler::Instance().Get(piece.id);
  // A piece without a row leaves the view with its uuid but without followers.
  if (!row) return;

  const bool isGear = row->Type == HeroType::Gear;
  // Gears are drawn without grid or outline whatever the caller asks; only isMover still reaches
  // them, through BuildGear.
  ShowShape(*shown->role, piece, isGear ? PieceLook{} : look);
  FollowerBuilder followers(boardEntity, pieceView, piece);
  if (isGear) followers.BuildGear(*row, look.isMover);
  if (row->Type == HeroType::Totem) followers.BuildTotem(*row);
  if (row->Type == HeroType::Unit) followers.BuildUnit();

  // Only a figure that stands on the board, where no grid is drawn under it, keeps its health bar.
  const Ptr<EcsEntity> figure = GameCore::World()->GetEntityByID(shown->followHeroId);
  if (figure && look.showGrid && figure->Has<HudComponent>()) figure->Remove<HudComponent>();
}

void SetRolePosNow(int pieceViewId, Vec3 pos, bool isShow) {
  const Ptr<FormationRoleComponent> shown = GameCore::World()->Get<FormationRoleComponent>(pieceViewId);
  if (!shown) return;
  for (const int id : {pieceViewId, shown->followHeroId, shown->followUI}) {
    BoardScene::JumpTo(id, pos);
    BoardScene::SetShown(id, isShow);
  }
  // The shadow is an entity of its own and has to be moved separately. It is hidden here even when
  // isShow is true.
  if (const Ptr<ShadowComponent> shadow = GameCore::World()->Get<ShadowComponent>(shown->followHeroId)) {
    BoardScene::JumpTo(shadow->shadow, pos);
    BoardScene::SetShown(shadow->shadow, false);
  }
}

void FollowPieceView(Ptr<EcsEntity> pieceView) {
  FormationRoleComponent& shown = *pieceView->Get<FormationRoleComponent>();
  const TransformComponent& place = *pieceView->Get<TransformComponent>();
  // Followers copy the view's visibility as well as its position, so hiding the view hides them at
  // the next call.
  for (const int id : {shown.followHeroId, shown.followUI, shown.followTowerId})
    Follow(id, place.pos, pieceView->Get<Render3DComponent>()->render);
  if (const auto figure = GameCore::World()->Get<TransformComponent>(shown.followHeroId))
    figure->Resize(Vec3(place.scale.x));

  // The effect's id stays in startUpEffectId between steps, so once isCanStarUp goes false the
  // next call can remove the effect.
  if (shown.isCanStarUp)
    BoardScene::Summon(shown.startUpEffectId, PrefabName::Base_MyFormation_WillStarUpEffect, place.pos);
  else
    BoardScene::Discard(shown.startUpEffectId);
}

// Goes through pointers so that Discard works on the component's own fields and not on copies. The
// view entity itself remains and can be filled again.
void DestroyFollowers(Ptr<EcsEntity> pieceView) {
  FormationRoleComponent& shown = *pieceView->Get<FormationRoleComponent>();
  for (int* id : {&shown.followHeroId, &shown.startUpEffectId, &shown.followUI, &shown.followTowerId})
    BoardScene::Discard(*id);
}

// A cell whose rogueId has no row keeps its icon as it was. Activating the node matters because
// the icon may have been hidden before.
void ShowTileIcon(int cellViewId, const FormationGridData& cell) {
  const Ptr<const RogueData> row = RogueDataHandler::Instance().Get(cell.rogueId);
  if (!row) return;
  const Ptr<ItemIconLoader> icon = BoardScene::Widget<FomationGrid>(cellViewId)->iconLoader;
  icon->LoadSprite(ResPath::GetItem_Hero(row->IconRes));
  icon->GetNode()->SetActive(true);
}

// One index serves both gridList and gridsId, so the two must keep the same order; an index out of
// range throws.
void AddTileRougueEffect(const FormationComponent& board, const FormationUIComponent& view, int cellIndex) {
  const FormationGridData& cell = *board.gridList.at(cellIndex);
  if (cell.rogueId.empty()) return;
  ShowTileIcon(view.gridsId.at(cellIndex), cell);
  GameEnetityFactory::CreatEffect(PrefabName::Base_MyFormation_CombieEffect, GetPosByGridXY(PositionOf(cell), &view));
  PlaySound(SoundAssetsEnum::LevelUp);
}

// Searches the views on the grid first and then the waiting row. If neither shows the unit's
// piece, the unit gets no path and no waiting component.
void GetRoleNextTargetPos(const FormationUIComponent& view, Ptr<EcsEntity> unit) {
  const Ptr<EcsWorld> world = GameCore::World();
  const int uuid = unit->Get<UnitComponent>()->roleuuid;
  int pieceView = BoardScene::FindPieceView(view.gridKuaiId, uuid);
  if (pieceView == -1) pieceView = BoardScene::FindPieceView(view.haveRoleIds, uuid);
  if (pieceView == -1) return;

  // The goal is the figure or gear on the view, not the view entity, and its position and scale
  // are copied as they are now.
  const auto goal = world->Get<TransformComponent>(world->Get<FormationRoleComponent>(pieceView)->followHeroId);
  unit->Get<UnitCtrlComponent>()->path.push_back(goal->pos);
  const Ptr<FormationRoleWaitUnitComponent> waiting = unit->GetOrAdd<FormationRoleWaitUnitComponent>();
  waiting->targetid = pieceView;
  waiting->targetPos = goal->pos;
  waiting->scale = goal->scale.x;
}

}  // namespace FormatioUtility
