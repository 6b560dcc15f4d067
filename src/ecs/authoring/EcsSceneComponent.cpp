/*
 * Each copy is a fresh clone made by the kind's copy function, so changing one leaves the authored
 * values as they were.
 */
#include "ecs/authoring/EcsSceneComponent.h"

void EcsSceneComponent::AddCom(Ptr<EcsEntity> entity, const std::function<void(Ptr<EcsComponent>)>& adjust) const {
  std::unique_ptr<EcsComponent> component(kind.copy(*authored));
  // Must come before the move below, which empties `component`.
  if (adjust) adjust(component);
  entity->AddComponent(std::move(component));
}

std::shared_ptr<EcsSceneComponent> EcsSceneComponent::DetachedCopy() const {
  return std::make_shared<EcsSceneComponent>(kind, *authored);
}

void EcsSceneComponent::CopyFields(const Behaviour& original, const NodeCopy&) {
  authored.reset(kind.copy(*static_cast<const EcsSceneComponent&>(original).authored));
}
