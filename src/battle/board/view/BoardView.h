// A board together with the view that shows it. Good for this frame: a callback keeps a Ref to the view's entity, which
// is made anew for every wave, and asks again.
#pragma once

#include <optional>

#include "battle/board/FormatioUtility.h"
#include "battle/board/pieces/BoardScene.h"
#include "ecs/components/FormationUIComponent.h"

class UI_FormationUI;

struct BoardView {
  /// Nothing once the view or its board is gone.
  static std::optional<BoardView> Of(Ptr<EcsEntity> viewEntity);

  Ptr<EcsEntity> entity;
  Ptr<EcsEntity> boardEntity;
  FormationUIComponent& view;
  FormationComponent& board;

  // Null where there is none.
  PiecePtr Piece(int uuid) const { return FormatioUtility::GetRoleDataByUUID(board.roleList, uuid); }
  PiecePtr Chosen() const { return Piece(view.nowChooseRoleUUID); }
  PiecePtr PieceShownBy(int pieceViewId) const;
  Ptr<UI_FormationUI> Screen() const;

  Vec3 CellPos(Vec2 cell) const { return FormatioUtility::GetPosByGridXY(cell, &view); }
};

/// Asks for the battle's snapshot to be written again.
void RequestSnapshot();
