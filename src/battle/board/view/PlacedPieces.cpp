/*
 * Makes the views of the pieces on the board. FreshGrid throws the old ones away and walks the
 * cells; ShowCell colours a cell, and ShowPiece builds the piece at the one cell that is its
 * anchor. ShowPiece also writes the world position back into the piece, which the effects and
 * later code read. FreshGridAll is separate and touches the cards of the waiting row alone.
 */
#include "battle/board/view/PlacedPieces.h"

#include "battle/board/pieces/GearCards.h"
#include "battle/combat/stats/EntryUtility.h"
#include "battle/presentation/board/FomationGearUI.h"
#include "battle/presentation/board/FomationGrid.h"
#include "battle/presentation/board/FomationRole.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/RogueType.h"
#include "ecs/components/FormationRoleComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/UnitComponent.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "kernel/audio/AudioModule.h"
#include "views/UI_HpBar.h"

namespace PlacedPieces {
namespace {

void GreetSpecialHero(const BoardView& shown, FormatioRoleData& piece) {
  // showAddEffectId doubles as the mark that the piece has been greeted. While it is set,
  // rebuilding the board repeats neither the effect nor the sound.
  if (!shown.view.isCanAdd || piece.showAddEffectId != -1 || piece.banCombie) return;
  const Ptr<const RogueData> row = RogueDataHandler::Instance().Find(piece.creatID);
  if (!row || row->Type != RogueType::SpecialHero) return;
  piece.showAddEffectId = GameEnetityFactory::CreatEffect(PrefabName::Base_MyFormation_CombieEffect, piece.teamPos);
  PlaySound(SoundAssetsEnum::Combie);
}

bool HasLightning(const FormatioRoleData& piece) {
  return piece.creatTargetFun == GearFun::LinkGears || piece.creatTargetFun == GearFun::ChargedGears;
}

/// Lightning reaches from a link gear to its partners, once it has them all.
void ShowLinks(const FormationComponent& board, FormatioRoleData& piece) {
  constexpr std::array kArms{"effect/Up", "effect/Down", "effect/Right", "effect/Left"};  // As in kFourSides.
  if (!HasLightning(piece)) return;
  BoardScene::Summon(piece.showAddEffectId, PrefabName::Base_MyUnits_60010_LightningLink, piece.teamPos);
  // Until all partners are there every arm stays dark; after that, those arms light up whose side
  // is listed in funGearEffectPos.
  const bool linked = FormatioUtility::HasAllPartners(board, piece);
  for (size_t side = 0; side < kArms.size(); ++side) {
    BoardScene::SetChildActive(piece.showAddEffectId, kArms[side],
                               linked && Contains(piece.funGearEffectPos, kFourSides[side]));
  }
}

/// A piece that is a figure gets the entries of its tiles and of the totems near it.
void HandOverEntries(const FormationComponent& board, FormatioRoleData& piece, int figureId) {
  const Ptr<EcsEntity> figure = GameCore::World()->GetEntityByID(figureId);
  if (!figure || !figure->Has<UnitComponent>()) return;
  // The unit and the piece get the same list. It must be in place before RecalUnitEntry, which
  // works on the figure's unit.
  figure->Get<UnitComponent>()->entrys = piece.entryList = FormatioUtility::GetRoleAllAddEntry(board, piece.uuid);
  EntryUtility::RecalUnitEntry(figure);
  if (const Ptr<HudComponent> hud = figure->Get<HudComponent>()) {
    hud->showAddEffect = hud->flashAddEffect = true;
    if (hud->hpBar) hud->hpBar->m_hideHp->SetIndex(1);
  }
}

void ShowPiece(const BoardView& shown, FormatioRoleData& piece) {
  constexpr int kFirstOrder = 10;
  constexpr float kHeightPerOrder = 0.001f;
  // gridKuaiId was emptied by FreshGrid and grows by one with each piece, so no two pieces share
  // an order. The first gets 10 and height 0.010, the second 11 and 0.011, which keeps them from
  // lying in the same plane.
  const int order = kFirstOrder + Count(shown.view.gridKuaiId);
  const bool mirrored = shown.board.dir < 0;
  Vec3 pos = shown.CellPos(piece.nowSetGridPos);
  pos.y = kHeightPerOrder * static_cast<float>(order);
  const Ptr<EcsEntity> pieceView =
      FormatioUtility::CreatRoleView(shown.boardEntity, piece, pos, {.useOutLine = true}, 1, mirrored ? 180 : 0);
  const Ptr<FormationRoleComponent> parts = pieceView->Get<FormationRoleComponent>();

  // The offset comes off before the mirroring, so that it is mirrored too.
  pos -= parts->role->GetOffsetPos();
  if (mirrored) {
    const Vec3 pivot = BoardScene::PlaceOf(shown.view.fomationContainerId);
    // A half turn about the container: with the pivot at x 10, a piece at 12 lands on 8. y stays,
    // as it carries the order.
    pos = {2 * pivot.x - pos.x, pos.y, 2 * pivot.z - pos.z};
  }
  FormatioUtility::SetRolePosNow(pieceView->id, pos, true);
  parts->role->SetOrder(order);
  piece.nowSetPos = {pos.x, pos.z};
  // Set before the calls below, since the greeting and the lightning are both placed at teamPos.
  piece.teamPos = OnGround(piece.nowSetPos);
  shown.view.gridKuaiId.push_back(pieceView->id);

  GreetSpecialHero(shown, piece);
  ShowLinks(shown.board, piece);
  HandOverEntries(shown.board, piece, parts->followHeroId);
}

void ShowCell(const BoardView& shown, int index) {
  const FormationGridData& cell = *shown.board.gridList[index];
  const int cellViewId = shown.view.gridsId[index];
  const Ptr<FomationGrid> cellView = BoardScene::Widget<FomationGrid>(cellViewId);
  if (!cellView) return Console::Error("FreshGrid: grid entity missing. gridId={} index={}", cellViewId, index);
  cellView->SetState(0);
  // -1 marks a cell that no piece covers.
  if (cell.roleDataUuid == -1) return cellView->Clear();

  const PiecePtr piece = shown.Piece(cell.roleDataUuid);
  if (!piece) return Console::Error("FreshGrid: role not found. uuid={} gridIndex={}", cell.roleDataUuid, index);
  cellView->SetRare(piece->star, true);
  // A piece may cover several cells. All of them take on its rarity, but its view is made just
  // once, at the cell that nowSetGridPos names.
  if (piece->nowSetGridPos == PositionOf(cell)) ShowPiece(shown, *piece);
}

/// A link gear in the hand leaves no lightning behind on the cells that it has left.
void PutOutStrayLightning(const FormationComponent& board) {
  for (const PiecePtr& piece : board.roleList) {
    // ShowLinks runs only for pieces that stand on a cell, so the effect of a gear that was lifted
    // off would otherwise stay behind.
    if (HasLightning(*piece) && !FormatioUtility::IsOnBoard(board, piece->uuid))
      BoardScene::Discard(piece->showAddEffectId);
  }
}

}  // namespace

void FreshGrid(const BoardView& shown) {
  // Leaves before anything is discarded, so the old views and the refresh flags stay as they were.
  if (!FormatioUtility::GetGridRoot(shown.view))
    return Console::Error("FreshGrid: fomationContainer missing. id={}", shown.view.fomationContainerId);
  const int cells = Count(shown.board.gridList);
  const int cellViews = Count(shown.view.gridsId);
  if (cells > cellViews) Console::Error("FreshGrid: gridsId count mismatch. gridList={} gridsId={}", cells, cellViews);

  // Must come before the loop, because ShowPiece derives order and height from the length of this
  // list.
  BoardScene::Discard(shown.view.gridKuaiId);
  // Going by the shorter list keeps both indexes in range after a mismatch; the surplus cells are
  // not drawn.
  for (int index = 0; index < std::min(cells, cellViews); ++index) ShowCell(shown, index);
  PutOutStrayLightning(shown.board);
  // The requests for a refresh are met, while the gears have to be worked out again for the pieces
  // as they now stand.
  shown.view.isRefreshGear = shown.view.triggerResetGrid = false;
  shown.board.triggerFreshGearCal = shown.board.triggerPowerGearScale = true;
}

void FreshGridAll(const BoardView& shown) {
  for (const int id : shown.view.haveRoleIds) {
    const PiecePtr piece = shown.PieceShownBy(id);
    // Cards without a creatID keep the icon that they have.
    if (!piece || piece->creatID.empty()) continue;
    const int cardId = GameCore::World()->Get<FormationRoleComponent>(id)->followUI;
    if (const auto card = BoardScene::Widget<FomationGearUI>(cardId)) GearCards::ShowIcon(*card, *piece);
  }
}

}  // namespace PlacedPieces
