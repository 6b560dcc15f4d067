/*
 * Keeps an entity's components in step with the groups and listeners of its world.
 * `componentsArray` owns the components, `slots` finds them by kind, and `mask` says which ones
 * the world counts as present.
 */
#include "ecs/core/EcsEntity.h"

#include <algorithm>

#include "ecs/core/EcsWorld.h"
#include "engine/core/Console.h"

EcsEntity::EcsEntity(int id, EcsWorld& world) : id(id), world(world) {}

EcsEntity::~EcsEntity() = default;

Ptr<EcsComponent> EcsEntity::AddComponent(std::unique_ptr<EcsComponent> com) {
  const int kind = com->componentId();
  if (slots[kind]) {
    Console::Warning("已经有了该组件{}无法再天加", kind);
    return nullptr;
  }
  EcsComponent* const component = componentsArray.emplace_back(std::move(com)).get();
  slots[kind] = component;
  // With its mask bit left clear, RemoveComponent will return false for this component.
  if (destoryed) return component;

  // The bit comes first because AddToGroup matches groups against the mask; listeners come last
  // and find the groups up to date.
  mask.Set(kind);
  world.AddToGroup(*this, kind);
  world.onAddComponent.Emit(this, component);
  return component;
}

bool EcsEntity::RemoveComponent(int componentId) {
  // Going by the mask, a listener cannot remove a component that is on its way out already.
  if (!mask.Has(componentId)) return false;
  EcsComponent* const component = slots.at(componentId);
  Withdraw(*component);

  slots[componentId] = nullptr;
  // Looked up only now, since listeners called by Withdraw may have added or removed other
  // components and shifted the array.
  const auto owner = std::ranges::find(componentsArray, component, &std::unique_ptr<EcsComponent>::get);
  FreeAtFrameEnd(std::move(*owner));
  componentsArray.erase(owner);
  return true;
}

void EcsEntity::Destory() {
  if (destoryed) return;
  // Set before any listener runs, so that a nested Destory returns at once.
  destoryed = true;

  // Listeners may remove components, so the walk goes by the kinds present at the start.
  std::array<int, kComponentCount> kinds;
  std::size_t count = 0;
  for (const auto& component : componentsArray) kinds[count++] = component->componentId();
  for (std::size_t i = 0; i < count; ++i) {
    if (mask.Has(kinds[i])) Withdraw(*slots[kinds[i]]);
  }
  MarkDestroyed();
  world.DestoryEntity(*this);
}

void EcsEntity::Withdraw(EcsComponent& component) {
  // RemoveFromGroup matches against the mask, so the bit must still be set here. It is cleared
  // before the event, so a listener cannot withdraw the component twice.
  world.RemoveFromGroup(*this, component.componentId());
  mask.UnSet(component.componentId());
  world.onRemoveComponent.Emit(this, &component);
  component.MarkDestroyed();
}

void EcsEntity::SetActive(bool flag) {
  active = flag;
  if (!destoryed) world.onActiveEntity.Emit(this);
}
