/*
 * Ties a view entity to the board that it shows. Of goes from the entity to its
 * FormationUIComponent, then through `target` to the board's entity, and gives nothing if a link
 * is missing. The result holds references into both components, so it must not outlive them.
 */
#include "battle/board/view/BoardView.h"

#include "ecs/components/FormationRoleComponent.h"
#include "ecs/progress/BattleSnapshots.h"
#include "ui/screens/battle/board/FormationUI.h"
#include "views/UI_FormationUI.h"

std::optional<BoardView> BoardView::Of(Ptr<EcsEntity> viewEntity) {
  const Ptr<FormationUIComponent> view =
      viewEntity && !viewEntity->IsDestory() ? viewEntity->Get<FormationUIComponent>() : nullptr;
  const Ptr<EcsEntity> boardEntity = view ? GameCore::World()->GetEntityByID(view->target) : nullptr;
  if (!boardEntity || !boardEntity->Has<FormationComponent>()) return std::nullopt;
  return BoardView{viewEntity, boardEntity, *view, *boardEntity->Get<FormationComponent>()};
}

PiecePtr BoardView::PieceShownBy(int pieceViewId) const {
  const Ptr<FormationRoleComponent> shown = GameCore::World()->Get<FormationRoleComponent>(pieceViewId);
  return shown ? Piece(shown->uuid) : nullptr;
}

Ptr<UI_FormationUI> BoardView::Screen() const { return view.ui ? view.ui->view.Get() : nullptr; }

// Raises both flags without checking which mode is running; nothing is written here.
void RequestSnapshot() { InGameMainSaveDataUtility::triggerSave = InGameEndlessSaveDataUtility::triggerSave = true; }
