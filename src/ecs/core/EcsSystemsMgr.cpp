/*
 * Runs a game's systems in list order and passes the world's component and activity events on to
 * them. The constructor subscribes to the world; DestroySystemMgr retires the systems and then
 * unsubscribes. A retired system leaves a null in the list, so indices stay valid while a pass is
 * running.
 */
#include "ecs/core/EcsSystemsMgr.h"

#include "engine/core/Fault.h"

EcsSystemsMgr::EcsSystemsMgr(Ptr<EcsWorld> world) : world(world) {
  world->onAddComponent.Add(this, [this](auto entity, auto component) { OnAddComponent(entity, component); });
  world->onRemoveComponent.Add(this, [this](auto entity, auto component) { OnRemoveComponent(entity, component); });
  world->onActiveEntity.Add(this, [this](auto entity) { OnEntityActiveChanged(entity); });
}

template <class Call>
void EcsSystemsMgr::ForEachSystem(Call call) {
  // Goes by index and reads the size afresh, because a system may add others during its call and
  // so reallocate the vector. One added that way is still reached in the same pass.
  for (std::size_t i = 0; i < systems.size(); ++i) {
    if (EcsSystem* const system = systems[i].get()) Guarded([&] { call(*system); });
  }
}

void EcsSystemsMgr::AddSystem(std::unique_ptr<EcsSystem> system) {
  // The world is set before the system joins the list, since from then on events can reach it.
  system->LoadWorld(world);
  systems.push_back(std::move(system));
}

void EcsSystemsMgr::Retire(std::size_t index) {
  EcsSystem* const system = systems[index].get();
  Guarded([&] { system->Destroy(); });
  // Destroy may lead back here and empty the slot, so it is checked again. Freeing waits for the
  // end of the frame because the system may be retired in the middle of its own call.
  if (systems[index]) FreeAtFrameEnd(std::move(systems[index]));
}

// Retires all systems of that name, whereas Find stops at the first.
void EcsSystemsMgr::RemoveSystem(std::string_view systemName) {
  for (std::size_t i = 0; i < systems.size(); ++i) {
    if (systems[i] && systems[i]->systemName == systemName) Retire(i);
  }
}

Ptr<EcsSystem> EcsSystemsMgr::Find(std::string_view systemName) const {
  for (const auto& system : systems) {
    if (system && system->systemName == systemName) return system.get();
  }
  return nullptr;
}

std::vector<std::string> EcsSystemsMgr::Names() const {
  std::vector<std::string> names;
  for (const auto& system : systems) {
    if (system) names.push_back(system->systemName);
  }
  return names;
}

void EcsSystemsMgr::InitSystems() {
  ForEachSystem([](EcsSystem& system) { system.Init(); });
}

void EcsSystemsMgr::UpdateSystems() {
  ForEachSystem([](EcsSystem& system) { system.Update(); });
}

void EcsSystemsMgr::FixedUpdateSystems() {
  ForEachSystem([](EcsSystem& system) { system.FixedUpdate(); });
}

void EcsSystemsMgr::LateUpdateSystems() {
  ForEachSystem([](EcsSystem& system) { system.LateUpdate(); });
}

void EcsSystemsMgr::DestroySystemMgr() {
  for (std::size_t i = 0; i < systems.size(); ++i) {
    if (systems[i]) Retire(i);
  }
  // Until this point, systems not yet retired still hear of changes that another's Destroy makes
  // to the world.
  world->onAddComponent.Remove(this);
  world->onRemoveComponent.Remove(this);
  world->onActiveEntity.Remove(this);
}

void EcsSystemsMgr::OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  ForEachSystem([&](EcsSystem& system) {
    // An earlier system may have removed it again; what a later one then built for it would never be cleaned up.
    if (entity->componentIdMask().Has(component->componentId())) system.OnAddComponent(entity, component);
  });
}

// Removals go out without the mask check made for additions: the entity has already cleared the
// bit when it emits this event.
void EcsSystemsMgr::OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  ForEachSystem([&](EcsSystem& system) { system.OnRemoveComponent(entity, component); });
}

void EcsSystemsMgr::OnEntityActiveChanged(Ptr<EcsEntity> entity) {
  ForEachSystem([&](EcsSystem& system) { system.OnEntityActiveChanged(entity); });
}
