/*
 * Judges the place under the held piece and later acts on that judgement. FreshGridWhenMove turns
 * the mover's position into an anchor cell and sets the flags for adding, merging, swapping or
 * selling. FreshTouchFinal carries out the placing ones through CarryOut, redraws the board and
 * empties the hand, while a sale is done by the caller. CancelDrag takes the same road with flags
 * that lead the piece home. All of this state lives in the view component, and `nowPos` tells for
 * which cell the flags hold.
 */
#include "battle/board/editor/Dropping.h"

#include "battle/board/editor/Consumption.h"
#include "battle/board/editor/Merging.h"
#include "battle/board/view/BoardPlates.h"
#include "battle/board/view/PieceInfo.h"
#include "battle/board/view/PlacedPieces.h"
#include "battle/board/view/WaitingRow.h"
#include "battle/combat/stats/EntryUtility.h"
#include "battle/presentation/board/FomationGrid.h"
#include "battle/presentation/board/FomationRole.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/HeroType.h"
#include "ecs/components/FormationRoleComponent.h"
#include "ecs/components/UnitComponent.h"
#include "engine/core/List.h"
#include "kernel/audio/AudioModule.h"

namespace Dropping {
namespace {

// Lies far off the board, so the next real anchor differs from it and the verdicts are worked out
// anew.
constexpr Vec2 kNoCell{-1000, -1000};
enum CellState { kPlain, kGood, kBad };

bool CameFromBoard(const FormationUIComponent& view) { return view.moverStartPos != Vec3{}; }

void ShowCellStates(const BoardView& shown, const CellList& marked, CellState state) {
  for (int i = 0; i < Count(shown.view.gridsId); ++i) {
    if (const auto cellView = BoardScene::Widget<FomationGrid>(shown.view.gridsId[i]))
      cellView->SetState(Contains(marked, shown.board.gridList.at(i)) ? state : kPlain);
  }
}

void ClearVerdicts(FormationUIComponent& view) {
  view.nowPos = kNoCell;
  view.isCanAdd = view.isCanStarUp = view.isCanReplace = view.isCanSell = false;
  view.takePosRoleUUid = view.starUpUuid = -1;
}

bool IsOverSellButton(const FormationUIComponent& view) {
  constexpr float kSellRadius = 2;
  return view.showSellBtn &&
         Distance(BoardScene::PlaceOf(view.moverID), BoardScene::PlaceOf(view.sellBtnID)) < kSellRadius;
}

/// The cells under the piece with its anchor at `nowPos`. A tutorial may rule out all but one.
CellList CoveredCells(const BoardView& shown, const FormatioRoleData& piece) {
  CellList covered;
  for (const Vec2& offset : piece.fromat) {
    // With the anchor at (3, 2), the offsets (0, 0) and (1, 0) give the cells (3, 2) and (4, 2).
    // An offset that leads off the board adds nothing, so the result can be shorter than the
    // shape.
    const CellPtr cell = FormatioUtility::GetGrid(shown.board, shown.view.nowPos + offset);
    const int only = shown.view.onlyCanAddGrid;
    if (cell && (only == -1 || IndexOf(shown.board.gridList, cell) == only)) covered.push_back(cell);
  }
  return covered;
}

// Limited to two pieces of one cell each, so that either fits where the other stood.
bool CanSwap(const FormatioRoleData& held, const PiecePtr& other) {
  return other && !IsPowerSource(*other) && IsMovable(*other) && held.fromat.size() == 1 && other->fromat.size() == 1;
}

void TestCells(const BoardView& shown, const FormatioRoleData& piece) {
  FormationUIComponent& view = shown.view;
  const CellList covered = CoveredCells(shown, piece);
  // A shape of two cells with one off the board covers 1 of 2 and cannot be added. The loop then
  // also rules out adding when any covered cell is occupied.
  view.isCanAdd = covered.size() == piece.fromat.size();
  for (const CellPtr& cell : covered) {
    const PiecePtr occupant = FormatioUtility::PieceOn(shown.board, *cell);
    if (!occupant) continue;
    view.isCanAdd = false;
    // While a tutorial allows one cell, no occupant is noted here, and so no swap can follow.
    if (view.onlyCanAddGrid == -1) view.takePosRoleUUid = occupant->uuid;
    // Merging asks for the same anchor, not a mere overlap: two equal pieces of several cells must
    // lie exactly on each other.
    if (occupant->nowSetGridPos == view.nowPos && Merging::CanMerge(piece, *occupant)) {
      view.starUpUuid = occupant->uuid;
      view.upRoleIdList = {occupant->id, piece.id};
    }
  }
  view.isCanStarUp = view.starUpUuid != -1;
  // A swap needs a cell to send the other piece to, and a piece from the row has none. Where a
  // merge is possible, it goes first.
  view.isCanReplace = !view.isCanStarUp && CameFromBoard(view) && CanSwap(piece, shown.Piece(view.takePosRoleUUid));
  ShowCellStates(shown, covered, view.isCanAdd || view.isCanStarUp ? kGood : kBad);
}

/// A piece that is a figure shows the stats that it would have here.
void PreviewEntries(const BoardView& shown, const FormatioRoleData& piece, int figureId) {
  const Ptr<EcsEntity> figure = GameCore::World()->GetEntityByID(figureId);
  if (!figure || !figure->Has<UnitComponent>()) return;
  // Relies on the flag that TestCells has just set. Where the piece cannot be added the list is
  // empty, and the figure is recalculated without those entries.
  figure->Get<UnitComponent>()->entrys = FakeAddAndGetAllEntry(shown);
  EntryUtility::RecalUnitEntry(figure);
  PieceInfo::ShowRoleInfo(shown, piece);
}

void Stand(FormationComponent& board, FormatioRoleData& piece, Vec2 cell) {
  FormatioUtility::PlacePiece(board, piece, ToInt(cell.x), ToInt(cell.y));
  RequestSnapshot();
}

void ShowTotemEffect(const BoardView& shown, const FormatioRoleData& piece) {
  const Ptr<const HeroData> row = HeroDataHandler::Instance().Find(piece.id);
  if (!row || row->Type != HeroType::Totem) return;
  PlaySound(SoundAssetsEnum::Blood_Splat_Gib01);
  for (const Vec2& offset : piece.totemFormt) {
    if (FormatioUtility::GetGrid(shown.board, piece.nowSetGridPos + offset))
      GameEnetityFactory::CreatEffect(PrefabName::Base_MyFormation_AddTotemEffect,
                                      shown.CellPos(piece.nowSetGridPos + offset));
  }
}

void AddToGrid(const BoardView& shown, FormatioRoleData& piece) {
  // The used-up pieces leave the board before the new one takes its cells.
  Consumption::Consume(shown, piece);
  Stand(shown.board, piece, shown.view.nowPos);
  PlaySound(SoundAssetsEnum::GridPickDown);
  // Comes after Stand, because the cells of the effect are counted from the position the piece now
  // has.
  ShowTotemEffect(shown, piece);
}

void Swap(FormationComponent& board, FormatioRoleData& held, FormatioRoleData& other) {
  // Kept before the first Stand overwrites it. A held piece from (1, 1) dropped on one at (3, 2)
  // goes to (3, 2), and the other goes to (1, 1).
  const Vec2 vacated = held.nowSetGridPos;
  Stand(board, held, other.nowSetGridPos);
  Stand(board, other, vacated);
  // The angles are exchanged too, so each of the two cells keeps the angle it had.
  std::swap(held.angle, other.angle);
}

/// It glides home from where it was let go.
void ReturnToRow(const BoardView& shown, const FormatioRoleData& piece) {
  const int waiting = BoardScene::FindPieceView(shown.view.haveRoleIds, piece.uuid);
  // Reads the mover's place, so it must run before EmptyTheHand discards the mover.
  FormatioUtility::SetRolePosNow(waiting, BoardScene::PlaceOf(shown.view.moverID), true);
}

void ShowKingsHelp(const BoardView& shown, const FormatioRoleData& piece) {
  if (!Contains(shown.board.helpHeroList, piece.creatID)) return;
  GameEnetityFactory::CreatEffect(PrefabName::Base_MyEffect_CommonHitEffect_KingBuff, shown.CellPos(shown.view.nowPos));
  shown.board.triggerKingAddBuffAni = shown.board.triggerFreshKingBuffList = true;
}

// With no flag set, the piece returns to the row; CancelDrag relies on this for a piece that came
// from there.
void CarryOut(const BoardView& shown, FormatioRoleData& piece) {
  const FormationUIComponent& view = shown.view;
  if (view.isCanStarUp)
    Merging::CombieAndStarUp(shown, piece, *shown.Piece(view.starUpUuid));
  else if (view.isCanAdd)
    AddToGrid(shown, piece);
  else if (view.isCanReplace)
    Swap(shown.board, piece, *shown.Piece(view.takePosRoleUUid));
  else
    ReturnToRow(shown, piece);
}

void EmptyTheHand(const BoardView& shown) {
  FormationUIComponent& view = shown.view;
  BoardScene::Discard(view.moverID);
  view.nowChooseRoleUUID = -1;
  view.showSellBtn = false;
  ClearVerdicts(view);
  ShowCellStates(shown, {}, kPlain);
  WaitingRow::FreshRoleBar(shown);
  PieceInfo::HideAllInfo(shown);
  Consumption::ClearCombieLine(view);
}

}  // namespace

void FreshGridWhenMove(const BoardView& shown) {
  FormationUIComponent& view = shown.view;
  const Ptr<FormationRoleComponent> mover = GameCore::World()->Get<FormationRoleComponent>(view.moverID);
  const PiecePtr piece = shown.Chosen();
  // With nothing in hand, no old verdict may stay behind for a later release to act on.
  if (!mover || !piece) return ClearVerdicts(view);

  const Vec2 anchor =
      FormatioUtility::GetGridXYByPos(BoardScene::PlaceOf(view.moverID) + mover->role->GetOffsetPos(), view);
  // Selling goes before the cells under the button. Clearing the verdicts also forgets the cell,
  // so leaving the button tests it again even if it is the same one.
  if (IsOverSellButton(view)) {
    ClearVerdicts(view);
    view.isCanSell = true;
  } else if (anchor != view.nowPos) {
    // The old verdicts must go first, since TestCells does not reset all of them.
    ClearVerdicts(view);
    view.nowPos = anchor;
    TestCells(shown, *piece);
    PreviewEntries(shown, *piece, mover->followHeroId);
  }
  BoardPlates::ShowSellButton(view, view.isCanSell);
  mover->isCanStarUp = view.isCanStarUp;
}

void TestAgain(const BoardView& shown) {
  // Clearing resets `nowPos`, without which FreshGridWhenMove would take the unchanged cell as
  // already judged.
  ClearVerdicts(shown.view);
  FreshGridWhenMove(shown);
}

std::vector<std::string> FakeAddAndGetAllEntry(const BoardView& shown) {
  const PiecePtr piece = shown.Chosen();
  if (!piece || !shown.view.isCanAdd) return {};
  // The piece is written into the cells just long enough to ask for its entries. `isCanAdd` means
  // that they are free and that the piece fits, so removing it afterwards leaves the other pieces
  // as they were.
  for (const CellPtr& cell : CoveredCells(shown, *piece)) cell->roleDataUuid = piece->uuid;
  std::vector<std::string> entries = FormatioUtility::GetRoleAllAddEntry(shown.board, piece->uuid);
  FormatioUtility::RemoveFromGrid(shown.board, piece->uuid);
  return entries;
}

void FreshTouchFinal(const BoardView& shown, bool isBuy) {
  if (const PiecePtr piece = shown.Chosen()) {
    // Runs while `nowPos` still holds the cell, which EmptyTheHand forgets.
    if (isBuy) ShowKingsHelp(shown, *piece);
    CarryOut(shown, *piece);
  }
  PlacedPieces::FreshGrid(shown);
  EmptyTheHand(shown);
  shown.board.triggerGearCal = true;
}

void CancelDrag(const BoardView& shown) {
  FormationUIComponent& view = shown.view;
  // Without a mover there is nothing to cancel, so a new touch can call this every time.
  if (view.moverID == -1) return;
  ClearVerdicts(view);
  const PiecePtr piece = shown.Chosen();
  // A piece lifted from the board still knows its old cell, and is added there again as if dropped
  // on it. A locked piece that was only inspected is still on the grid and needs no placing.
  if (piece && CameFromBoard(view) && !FormatioUtility::IsOnBoard(shown.board, piece->uuid)) {
    view.nowPos = piece->nowSetGridPos;
    view.isCanAdd = true;
  }
  FreshTouchFinal(shown);
}

}  // namespace Dropping
