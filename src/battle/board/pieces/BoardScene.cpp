/*
 * Looks up entities by the ids that the board stores and moves, shows, labels or destroys what
 * stands behind them. Most calls go through the render component to its node, and either may be
 * missing, so each step is tested before the next. Summon and Discard form the life cycle of a
 * stored id: the first fills it in, the second resets it to -1, and both change the caller's own
 * variable.
 */
#include "battle/board/pieces/BoardScene.h"

#include <utility>

#include "ecs/components/FormationRoleComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/TransformComponent.h"
#include "engine/scene/visuals/LabelView.h"

namespace BoardScene {
namespace {

Ptr<Node> ChildOf(int entityId, std::string_view path) {
  const Ptr<Node> node = NodeOf(entityId);
  return node ? node->Find(path) : nullptr;
}

}  // namespace

Ptr<Node> NodeOf(int entityId) {
  const Ptr<Render3DComponent> render = GameCore::World()->Get<Render3DComponent>(entityId);
  return render ? render->sp.Get() : nullptr;
}

Vec3 PlaceOf(int entityId) { return GameCore::World()->Get<TransformComponent>(entityId)->pos; }

void JumpTo(int entityId, Vec3 pos) {
  const Ptr<EcsEntity> entity = GameCore::World()->GetEntityByID(entityId);
  if (!entity) return;
  entity->Get<TransformComponent>()->MoveTo(pos);
  // The transform holds the position even without a node; the drawn object is moved as well only
  // once there is one.
  if (NodeOf(entityId)) entity->Get<Render3DComponent>()->SetPos(pos);
}

// An id that still names a living entity is reused, so repeated calls move one effect instead of
// piling up new ones.
void Summon(int& entityId, std::string_view prefab, Vec3 pos) {
  if (!GameCore::World()->GetEntityByID(entityId)) entityId = GameEnetityFactory::CreatEffect(prefab, pos);
  JumpTo(entityId, pos);
}

void SetShown(int entityId, bool shown) {
  const Ptr<Render3DComponent> render = GameCore::World()->Get<Render3DComponent>(entityId);
  if (!render) return;
  // The flag is kept even while there is no node yet, and IsShown reads this flag, not the node.
  render->render = shown;
  if (render->sp) render->sp->SetActive(shown);
}

bool IsShown(int entityId) {
  const Ptr<Render3DComponent> render = GameCore::World()->Get<Render3DComponent>(entityId);
  return render && render->render;
}

void SetChildActive(int entityId, std::string_view path, bool active) {
  if (const Ptr<Node> child = ChildOf(entityId, path)) child->SetActive(active);
}

void SetChildText(int entityId, std::string_view path, std::string_view text) {
  if (const Ptr<Node> child = ChildOf(entityId, path)) child->Get<LabelView>()->SetText(text);
}

void Discard(int& entityId) { GameCore::World()->TryDestoryEntityByID(std::exchange(entityId, -1)); }

void Discard(std::vector<int>& entityIds) {
  // The caller's list is already empty when the first entity is destroyed, while the loop runs
  // over the old ids.
  for (const int id : std::exchange(entityIds, {})) GameCore::World()->TryDestoryEntityByID(id);
}

int FindPieceView(const std::vector<int>& pieceViews, int uuid) {
  for (const int id : pieceViews) {
    const Ptr<FormationRoleComponent> shown = GameCore::World()->Get<FormationRoleComponent>(id);
    if (shown && shown->uuid == uuid) return id;
  }
  return -1;
}

}  // namespace BoardScene
