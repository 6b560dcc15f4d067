// Reaches into the picture of an entity that may be gone, or have none.
#pragma once

#include "ecs/components/Render3DComponent.h"
#include "ecs/core/EcsEntity.h"
#include "engine/scene/Node.h"

/// Null for a null entity, and for one without a picture.
inline Ptr<Node> PictureOf(Ptr<EcsEntity> entity) {
  const Ptr<Render3DComponent> picture = entity ? entity->Get<Render3DComponent>() : nullptr;
  return picture ? picture->sp.Get() : nullptr;
}

/// The first behaviour of that type in the entity's picture, or null.
template <class T>
Ptr<T> PictureBehaviour(Ptr<EcsEntity> entity) {
  const Ptr<Node> picture = PictureOf(entity);
  return picture ? picture->GetInTree<T>() : nullptr;
}

/// Does nothing when the entity or the part is missing.
inline void ShowPart(Ptr<EcsEntity> entity, std::string_view path, bool shown) {
  const Ptr<Node> picture = PictureOf(entity);
  if (const Ptr<Node> part = picture ? picture->Find(path) : nullptr) part->SetActive(shown);
}
