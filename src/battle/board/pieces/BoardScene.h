// Short ways from the entity ids that the board keeps to what they show. An entity that is gone is skipped.
#pragma once

#include <string_view>
#include <vector>

#include "battle/board/Pieces.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "ecs/factory/PrefabName.h"
#include "ecs/game/GameCore.h"
#include "engine/scene/Node.h"

namespace BoardScene {

Ptr<Node> NodeOf(int entityId);

/// The behaviour of that type on the entity's node.
template <class T>
Ptr<T> Widget(int entityId) {
  const Ptr<Node> node = NodeOf(entityId);
  return node ? node->Get<T>() : nullptr;
}

/// The entity must exist.
Vec3 PlaceOf(int entityId);
/// Moves it without sliding.
void JumpTo(int entityId, Vec3 pos);
/// Creates the entity from a template if `entityId` names none, and puts it there.
void Summon(int& entityId, std::string_view prefab, Vec3 pos);

void SetShown(int entityId, bool shown);
bool IsShown(int entityId);
/// Switches a node below the entity's, if it has one of that name.
void SetChildActive(int entityId, std::string_view path, bool active);
void SetChildText(int entityId, std::string_view path, std::string_view text);

/// Destroys the entity, and sets the id to -1.
void Discard(int& entityId);
/// Destroys the entities, and empties the list.
void Discard(std::vector<int>& entityIds);

/// The first of these piece views that shows that piece; -1 if none does.
int FindPieceView(const std::vector<int>& pieceViews, int uuid);

}  // namespace BoardScene
