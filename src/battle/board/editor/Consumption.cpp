/*
 * Finds the placed pieces that a held piece would use up, points them out during the drag and
 * removes them when it is placed. Ingredients makes the choice for the ghosts, the lines and
 * Consume alike, so what is shown follows the same rule as what is taken. The ids of ghosts and
 * lines are kept in the view until HideGhosts and ClearCombieLine discard them. Both are tied to
 * the mover, so a piece must be in hand before they are made.
 */
#include "battle/board/editor/Consumption.h"

#include "battle/presentation/board/FomationGearUI.h"
#include "ecs/components/FormationCombieLineComponent.h"
#include "ecs/components/FormationRoleComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/RoleMoveTagetComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "engine/core/List.h"
#include "engine/scene/visuals/SpriteView.h"

namespace Consumption {
namespace {

/// The views of the placed pieces that this one would use up.
std::vector<int> Ingredients(const BoardView& shown, const FormatioRoleData& held) {
  std::vector<int> found;
  for (const int id : shown.view.gridKuaiId) {
    // Stops at as many pieces as the list has entries. An empty list ends the search at once, so
    // callers need not ask whether the piece uses up others.
    if (found.size() >= held.combieNeedList.size()) break;
    const PiecePtr piece = shown.PieceShownBy(id);
    if (piece && piece->uuid != held.uuid && piece->star >= kTopStar && Contains(held.combieNeedList, piece->creatID))
      found.push_back(id);
  }
  return found;
}

// The card and the figure are each optional, and whichever is present is faded. The sprite's whole
// colour is replaced, not just its alpha.
void Fade(int pieceViewId, float alpha) {
  const Ptr<FormationRoleComponent> parts = GameCore::World()->Get<FormationRoleComponent>(pieceViewId);
  if (const auto card = BoardScene::Widget<FomationGearUI>(parts->followUI)) card->SetAlpha(alpha);
  const Ptr<Node> figure = BoardScene::NodeOf(parts->followHeroId);
  const Ptr<Node> root = figure ? figure->Find("Root") : nullptr;
  if (const auto sprite = root ? root->Get<SpriteView>() : nullptr) sprite->color = Color{}.WithAlpha(alpha);
}

void Stretch(Ptr<EcsEntity> line, Vec3 from, Vec3 to, bool fix) {
  constexpr Vec3 kAboveBoard{0, 0.5f, 0};
  constexpr float kNaturalLength = 3;
  TransformComponent& transform = *line->Get<TransformComponent>();
  transform.MoveTo(from + kAboveBoard);
  transform.eulerAngles = {0, YawOf(to - from), 0};
  // The effect is 3 units long at scale 1, so ends that are 6 apart give a scale of 2 along its
  // length.
  transform.Resize({1, 1, Distance(from, to) / kNaturalLength});
  if (fix) line->Get<Render3DComponent>()->SetAngle(transform.eulerAngles);
  BoardScene::SetShown(line->id, true);
}

}  // namespace

// Each ghost starts on its ingredient and has the mover as its target, while the ingredient itself
// stays in place at half alpha.
void ShowGhosts(const BoardView& shown, const FormatioRoleData& held) {
  for (const int id : Ingredients(shown, held)) {
    const Vec3 pos = BoardScene::PlaceOf(id);
    const Ptr<EcsEntity> ghost = FormatioUtility::CreatRoleMover(shown.boardEntity, pos, *shown.PieceShownBy(id));
    const Ptr<RoleMoveTagetComponent> drift = ghost->GetOrAdd<RoleMoveTagetComponent>();
    drift->followFingerEntity = ghost->id;
    drift->followFingerTarget = shown.view.moverID;
    drift->fingerStartPos = drift->dragFingger = pos;
    shown.view.moverIdList.push_back(ghost->id);
    Fade(id, 0.5f);
  }
}

void HideGhosts(const BoardView& shown) {
  if (shown.view.moverIdList.empty()) return;
  BoardScene::Discard(shown.view.moverIdList);
  // Which views were faded is not recorded, so all placed pieces are set back to full alpha.
  for (const int id : shown.view.gridKuaiId) Fade(id, 1);
}

void CreatCombieLine(const BoardView& shown, const FormatioRoleData& held) {
  for (const int id : Ingredients(shown, held)) {
    const Ptr<EcsEntity> line = EcsPrefabUtility::CreatPrefabEntity(PrefabName::Base_MyFormation_CombieLineEffect,
                                                                    BoardScene::PlaceOf(shown.view.moverID));
    const Ptr<FormationCombieLineComponent> ends = line->GetOrAdd<FormationCombieLineComponent>();
    ends->followTargetID = shown.view.moverID;
    ends->connectID = id;
    shown.view.lines.push_back(line->id);
  }
  // Places and turns the new lines at once; until then they have no length or direction of their
  // own.
  CombeLineUpdate(true);
}

void ClearCombieLine(FormationUIComponent& view) { BoardScene::Discard(view.lines); }

void CombeLineUpdate(bool fix) {
  const Ptr<EcsWorld> world = GameCore::World();
  // Goes through all lines in the world and not through a view's list. A line that has lost either
  // end is destroyed, as there is nothing left to stretch it between.
  for (const Ptr<EcsEntity> line : world->GetEntitys<FormationCombieLineComponent>()) {
    const Ptr<FormationCombieLineComponent> ends = line->Get<FormationCombieLineComponent>();
    const Ptr<TransformComponent> from = world->Get<TransformComponent>(ends->followTargetID);
    const Ptr<TransformComponent> to = world->Get<TransformComponent>(ends->connectID);
    if (from && to)
      Stretch(line, from->pos, to->pos, fix);
    else
      line->Destory();
  }
}

void Consume(const BoardView& shown, FormatioRoleData& placed) {
  const std::vector<int> ingredients = Ingredients(shown, placed);
  for (const int id : ingredients) {
    // The effect takes its place from the ingredient's view, so it comes before the piece is
    // removed.
    GameEnetityFactory::CreatEffect(PrefabName::Base_MyFormation_StarUpEffect, BoardScene::PlaceOf(id));
    FormatioUtility::RemoveOneRole(shown.board, shown.PieceShownBy(id)->uuid);
  }
  // An empty list marks the need as met, so the piece uses up nothing when it is placed again. If
  // two are needed and one was found, the list stays.
  if (ingredients.size() == placed.combieNeedList.size()) placed.combieNeedList.clear();
}

}  // namespace Consumption
