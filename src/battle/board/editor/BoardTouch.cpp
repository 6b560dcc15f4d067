/*
 * Carries one drag at a time from the first touch to the release. A touch is projected onto the
 * ground and matched against the waiting row, then the cells; TakeInHand then records the piece,
 * its mover and the finger's offset in the shared view component. Moves shift the mover and let
 * Dropping judge the place under it, and the release acts on those verdicts through Purchases or
 * Dropping. `nowTouchID` names the finger that owns the touch, and the others are ignored until it
 * is lifted. Where dragging is not allowed, a touch goes to Inspect instead.
 */
#include "battle/board/editor/BoardTouch.h"

#include "battle/board/editor/BoardButtons.h"
#include "battle/board/editor/Consumption.h"
#include "battle/board/editor/Dropping.h"
#include "battle/board/editor/Purchases.h"
#include "battle/board/offers/Offers.h"
#include "battle/board/view/BoardPlates.h"
#include "battle/board/view/PieceInfo.h"
#include "battle/board/view/PlacedPieces.h"
#include "battle/board/view/WaitingRow.h"
#include "battle/presentation/board/FomationRole.h"
#include "config/ConfigModule.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/components/LevelComponent.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/List.h"
#include "engine/input/Screen.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "views/UI_FormationUI.h"

namespace BoardTouch {
namespace {

// Height of a held piece above the ground. It also keeps the start position of a piece from the
// board different from the zero vector, which stands for the waiting row.
constexpr float kLift = 0.1f;

// Both the level and the setting must agree. If either says no, a touch outside editor mode can
// inspect pieces and start an unlock, but move nothing.
bool MayDragInFight() { return Offers::Level().isInft && GameSettings().inftOnTouch; }
bool MayDrag(const BoardView& shown) { return shown.board.isEditorMode || MayDragInFight(); }

Vec3 GroundUnder(const ui::TouchEvent& touch) {
  return FormatioUtility::ScreenToWorldPosition(Screen::FlipY(touch.position));
}

/// The index of the nearest entity that is closer than `reach`; the earlier one of equals.
int NearestWithin(const std::vector<int>& ids, float reach, const std::function<float(int id)>& distanceTo) {
  int nearest = -1;
  for (int i = 0; i < Count(ids); ++i) {
    const float distance = distanceTo(ids[i]);
    // `reach` shrinks to the best distance so far. With a reach of 2 and distances 1.5, 1.5 and
    // 0.8, index 0 is taken, index 1 is skipped as no closer, and index 2 wins. A distance equal
    // to the first reach is also refused.
    if (distance >= reach) continue;
    reach = distance;
    nearest = i;
  }
  return nearest;
}

/// Some gears gain nothing from being placed more than so often. The player is told, and may go on.
void TouchBeginTip(const FormationComponent& board, const FormatioRoleData& piece) {
  struct Limit {
    int firstId, lastId, enough;
    const char* tip;
  };
  constexpr Limit kLimits[] = {
      {60019, 60021, 1, "InGameUI_029"}, {60022, 60026, 3, "InGameUI_029"}, {60027, 60027, 2, "InGameUI_028"}};
  // An id that is not a number becomes 0, which lies in none of the ranges below.
  const int id = TryParseInt(piece.creatID).value_or(0);
  // The piece in hand comes from the row and is not on the board, so it is not counted. With a
  // limit of 3, the tip appears when the fourth such gear is picked up.
  const auto placed = std::ranges::count_if(board.roleList, [&](const PiecePtr& other) {
    return other->creatID == piece.creatID && FormatioUtility::IsOnBoard(board, other->uuid);
  });
  for (const Limit& limit : kLimits) {
    if (id >= limit.firstId && id <= limit.lastId && placed >= limit.enough)
      UI_Utility::ShowTip(Lz().GetText(limit.tip));
  }
}

/// False when the piece has no pedestal.
bool AnimatePedestal(const FormatioRoleData& piece, std::string_view clip) {
  const Ptr<Node> pedestal = BoardScene::NodeOf(piece.pedestalId);
  if (const auto player = pedestal ? pedestal->GetInTree<ClipPlayer>() : nullptr) player->Play(clip);
  // The result depends on the pedestal alone: it is true even when there is no player for the
  // clip.
  return pedestal;
}

// Fills the part of the view that the rest of the drag reads. FreshGridWhenMove, the ghosts and
// the lines need `moverID`, so this has to run before them.
void TakeInHand(const BoardView& shown, FormatioRoleData& piece, Vec3 finger, bool fromBoard) {
  constexpr int kAboveEverything = 3000;
  FormationUIComponent& view = shown.view;
  const Vec3 pos = fromBoard ? Vec3(piece.nowSetPos.x, kLift, piece.nowSetPos.y) : finger + Vec3(0, kLift, 0);
  view.nowChooseRoleUUID = piece.uuid;
  // Moves add this to the finger's place, so the piece does not jump to the finger's centre. A
  // piece at (2, 0.1, 3) grabbed at (2.3, 0, 3.1) keeps an offset of (-0.3, 0.1, -0.1).
  view.moverOffset = pos - finger;
  // Dropping reads the zero vector as "came from the row", which decides whether a swap is
  // possible and where a cancelled piece goes.
  view.moverStartPos = fromBoard ? pos : Vec3{};
  view.moverID = FormatioUtility::CreatRoleMover(shown.boardEntity, pos, piece)->id;
  BoardScene::Widget<FomationRole>(view.moverID)->SetOrder(kAboveEverything);
}

// Runs after TakeInHand, because the lines are tied to the mover.
void AnnouncePickUp(const BoardView& shown, const FormatioRoleData& piece) {
  Consumption::CreatCombieLine(shown, piece);
  WaitingRow::FreshRoleBar(shown);
  PieceInfo::ShowRoleInfo(shown, piece);
  PlaySound(SoundAssetsEnum::GridPickUp);
  if (AnimatePedestal(piece, "Pedestal")) PlaySound(SoundAssetsEnum::Erro);
}

void PickFromRow(const BoardView& shown, FormatioRoleData& piece, Vec3 finger) {
  // -1 lets any waiting piece be dragged; another value limits the drag to that one piece.
  if (shown.view.onlyCanDragRoleUUID != -1 && shown.view.onlyCanDragRoleUUID != piece.uuid) return;
  TakeInHand(shown, piece, finger, false);
  Consumption::ShowGhosts(shown, piece);
  AnnouncePickUp(shown, piece);
  TouchBeginTip(shown.board, piece);
}

/// The piece leaves the board for as long as it is held.
void PickFromBoard(const BoardView& shown, FormatioRoleData& piece, Vec3 finger) {
  if (IsPowerSource(piece)) return;
  // A drop sets this flag too. In a fight, this kind of gear also sets it as soon as it is lifted.
  if (MayDragInFight() && piece.creatTargetFun == GearFun::NitrogenGear) shown.board.triggerGearCal = true;
  // The piece has to leave the grid before FreshGridWhenMove runs, or its own cells would count as
  // occupied and it could not be put back on them.
  FormatioUtility::RemoveFromGrid(shown.board, piece.uuid);
  PlacedPieces::FreshGrid(shown);
  TakeInHand(shown, piece, finger, true);
  // Set before the verdicts are worked out, since the sell test looks at this flag.
  shown.view.showSellBtn = shown.board.isEditorMode && IsMovable(piece);
  BoardPlates::ShowSellPrice(shown.view, piece);
  Dropping::FreshGridWhenMove(shown);
  AnnouncePickUp(shown, piece);
}

// The row is tested first, so a waiting piece wins over a cell at the same point. An empty cell
// starts no drag; its index is just remembered as the chosen one.
void BeginDrag(const BoardView& shown, Vec3 finger) {
  if (const int slot = DetectTouchRole(shown.view, finger); slot != -1)
    return PickFromRow(shown, *shown.PieceShownBy(shown.view.haveRoleIds[slot]), finger);
  const int cell = DetectTouchGrid(shown.view, finger);
  if (cell == -1) return;
  // `gridsId` and `gridList` run in the same order, so the index of a cell's view is also the
  // index of its data.
  if (const PiecePtr piece = FormatioUtility::PieceOn(shown.board, *shown.board.gridList.at(cell)))
    return PickFromBoard(shown, *piece, finger);
  shown.view.nowChooseGridID = cell;
  PlaySound(SoundAssetsEnum::GridPickUp);
}

/// In a fight a touch only shows what a piece is, and a lock that money opens can still be opened.
void Inspect(const BoardView& shown, Vec3 finger) {
  const int cell = DetectTouchGrid(shown.view, finger);
  const PiecePtr piece = cell == -1 ? nullptr : FormatioUtility::PieceOn(shown.board, *shown.board.gridList.at(cell));
  if (!piece || IsPowerSource(*piece)) return;
  // The locked piece gets a mover but stays on the grid. Being the chosen piece, it is led by the
  // release through LetGo to the unlocking.
  if (!piece->isFixedEnable && (piece->fixEnableMode == GearLock::kGems || piece->fixEnableMode == GearLock::kVideo))
    TakeInHand(shown, *piece, finger, true);
  PieceInfo::ShowRoleInfo(shown, *piece);
}

void OnTouchBegin(const BoardView& shown, const ui::TouchEvent& touch) {
  if (shown.view.banCtrl || shown.view.nowTouchID != -1) return;
  Dropping::CancelDrag(shown);  // A drop may still be waiting for a video or an answer.
  // Taken even when nothing is hit, so a second finger cannot start a drag before this one is
  // lifted.
  shown.view.nowTouchID = touch.finger;
  if (MayDrag(shown))
    BeginDrag(shown, GroundUnder(touch));
  else
    Inspect(shown, GroundUnder(touch));
}

void OnTouchMove(const BoardView& shown, const ui::TouchEvent& touch) {
  const PiecePtr piece = shown.Chosen();
  if (shown.view.banCtrl || touch.finger != shown.view.nowTouchID || !MayDrag(shown)) return;
  // A piece that cannot be moved may still be in hand, for instance to be unlocked, and its mover
  // stays where it is.
  if (!piece || !IsMovable(*piece)) return;
  // It jumps, with its followers, so that it is under the finger in this very frame.
  FormatioUtility::SetRolePosNow(shown.view.moverID, GroundUnder(touch) + shown.view.moverOffset, true);
  // Follows the jump, because the verdicts are worked out from the mover's position.
  Dropping::FreshGridWhenMove(shown);
  PieceInfo::MakeWayFor(shown, touch.position);
}

void LetGo(const BoardView& shown, const PiecePtr& piece) {
  AnimatePedestal(*piece, "PedestalIdle");
  // A locked piece is not dropped anywhere: its release is a request to unlock it, whatever lies
  // under it.
  if (!piece->isFixedEnable) return Purchases::UnlockFixGearVidAndGem(shown, piece);
  // The flags read below must be fresh, as the board can have changed since the last move of the
  // finger.
  Dropping::TestAgain(shown);
  if (shown.view.isCanAdd || shown.view.isCanStarUp || shown.view.isCanReplace)
    return Purchases::PayAndDrop(shown, piece);
  if (shown.view.isCanSell) Purchases::Sell(shown, *piece);
  // Needed after a sale as well, since Sell does not discard the mover or clear the choice.
  Dropping::CancelDrag(shown);
}

void OnTouchEnd(const BoardView& shown, const ui::TouchEvent& touch) {
  Consumption::HideGhosts(shown);
  if (shown.view.banCtrl || touch.finger != shown.view.nowTouchID) return;
  shown.view.nowTouchID = -1;
  const bool onlyLooked = !MayDrag(shown);
  const PiecePtr piece = shown.Chosen();
  if (!piece || onlyLooked) PieceInfo::HideAllInfo(shown);
  // A piece that was only looked at goes on to LetGo if it is still locked, which is how a lock
  // can be opened during a fight.
  if (piece && (!onlyLooked || !piece->isFixedEnable))
    LetGo(shown, piece);
  else
    Dropping::CancelDrag(shown);
}

}  // namespace

void InitTouch(const BoardView& shown) {
  const Ptr<UI_FormationUI> screen = shown.Screen();
  if (!screen) return;
  const auto listen = [&shown](Event<ui::TouchEvent&>& event,
                               void (*handler)(const BoardView&, const ui::TouchEvent&)) {
    // The handler outlives this call, so it keeps a reference to the entity and not `shown`. The
    // view is looked up again for each touch, and a touch after its end does nothing.
    event.Set(shown.entity, [entity = Ref(shown.entity.Get()), handler](ui::TouchEvent& touch) {
      if (const auto live = BoardView::Of(entity)) handler(*live, touch);
    });
  };
  listen(screen->m_touch->onTouchBegin, OnTouchBegin);
  listen(screen->m_touch->onTouchMove, OnTouchMove);
  listen(screen->m_touch->onTouchEnd, OnTouchEnd);
  BoardButtons::Install(shown);
}

int DetectTouchRole(const FormationUIComponent& view, Vec3 point) {
  return NearestWithin(view.haveRoleIds, view.roleSize, [&](int id) {
    // A hidden view reports exactly the reach, which NearestWithin refuses, so it cannot be
    // picked.
    return BoardScene::IsShown(id) ? Distance(BoardScene::PlaceOf(id), point) : view.roleSize;
  });
}

int DetectTouchGrid(const FormationUIComponent& view, Vec3 point) {
  // The distance below dereferences the node of each cell, so a single missing node means that no
  // cell is hit.
  if (view.banGridContrl || !std::ranges::all_of(view.gridsId, [](int id) -> bool { return BoardScene::NodeOf(id); }))
    return -1;
  return NearestWithin(view.gridsId, view.GetRealGridSize(),
                       [point](int id) { return Distance(BoardScene::NodeOf(id)->WorldPosition(), point); });
}

}  // namespace BoardTouch
