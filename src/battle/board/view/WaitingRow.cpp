/*
 * Keeps the row of pieces that wait below the board. Build makes a view for the pieces and fills
 * haveRoleIds and roleOldPosList, which run parallel: entry i of the second is where view i
 * belongs. FreshRoleBar decides which views show and deals out new slots, and UpdateRolePos moves
 * the views towards them.
 */
#include "battle/board/view/WaitingRow.h"

#include "battle/board/MapUtility.h"
#include "ecs/components/TransformComponent.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"

namespace WaitingRow {
namespace {

constexpr Vec3 kOutOfSight{0, 0, -100000};
constexpr int kSlotsPerLine = 3;

Vec3 SlotPos(const FormationUIComponent& view, int slot) {
  constexpr float kIndent = 7.5f;
  constexpr float kLineHeight = 4.5f;
  const Vec2 place(slot % kSlotsPerLine, slot / kSlotsPerLine);
  return {view.roleStartPos.x + view.nowRoleWidthSpacing * place.x + kIndent, 0,
          view.roleStartPos.z - kLineHeight * place.y};
}

bool IsWaiting(const BoardView& shown, const PiecePtr& piece) {
  return piece && !shown.view.hideNoChoose && piece->uuid != shown.view.nowChooseRoleUUID &&
         !FormatioUtility::IsOnBoard(shown.board, piece->uuid);
}

}  // namespace

void Build(const BoardView& shown) {
  constexpr Vec2 kSpacing{5, 5};
  FormationUIComponent& view = shown.view;
  const Vec3 start = FormatioUtility::GetRoleStartPosition(shown.board);
  shown.board.pos = {MapUtility::mapCenterPos.x, start.y, start.z};
  BoardScene::Discard(view.haveRoleIds);
  view.haveRoleIds =
      FormatioUtility::CreatRoleItemByData(shown.boardEntity, start.z, shown.board.roleList, view, kSpacing);
  view.roleOldPosList.clear();
  // Has to be filled before FreshRoleBar, which writes to it by index.
  for (const int id : view.haveRoleIds) view.roleOldPosList.push_back(BoardScene::PlaceOf(id));
  FreshRoleBar(shown, true, true);
}

void FreshRoleBar(const BoardView& shown, bool fixPosNow, bool autoSort) {
  FormationUIComponent& view = shown.view;
  // With a piece in hand nothing is sorted, so the others hold their places until it is let go.
  const bool sorts = autoSort && view.nowChooseRoleUUID == -1;
  int slots = 0;
  for (int i = 0; i < Count(view.haveRoleIds); ++i) {
    const int id = view.haveRoleIds[i];
    if (!IsWaiting(shown, shown.PieceShownBy(id))) {
      FormatioUtility::SetRolePosNow(id, kOutOfSight, false);
      continue;
    }
    BoardScene::SetShown(id, true);
    // `slots` counts just the views that show, so hidden ones leave no gaps.
    if (sorts) view.roleOldPosList.at(i) = SlotPos(view, slots++);
    if (sorts && fixPosNow) FormatioUtility::SetRolePosNow(id, view.roleOldPosList[i], true);
  }
  // The index of the last line, counted from 0: 7 views give 6 / 3 = 2. The max keeps an empty row
  // at 0.
  if (sorts) view.nowMaxLine = std::max(slots - 1, 0) / kSlotsPerLine;
}

void UpdateRolePos(const FormationUIComponent& view) {
  constexpr float kGlideRate = 20;
  for (int i = 0; i < Count(view.haveRoleIds); ++i) {
    // Covers a fixed share of the remaining way, so views slow down as they arrive. At a step of
    // 0.02 seconds that is 0.4 of the distance.
    if (const auto transform = GameCore::World()->Get<TransformComponent>(view.haveRoleIds[i]))
      transform->MoveTo(Lerp(transform->pos, view.roleOldPosList.at(i), MyTime::fixedDeltaTime() * kGlideRate));
  }
}

}  // namespace WaitingRow
