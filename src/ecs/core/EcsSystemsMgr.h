// The systems of one game, run and told of the world's events in the order in which they were added.
#pragma once

#include <vector>

#include "ecs/core/EcsSystem.h"

/// A fault in one system costs that one call; the others still run.
class EcsSystemsMgr : public Object {
 public:
  explicit EcsSystemsMgr(Ptr<EcsWorld> world);

  /// Does not initialise the system.
  void AddSystem(std::unique_ptr<EcsSystem> system);
  void RemoveSystem(std::string_view systemName);
  /// The first system of that name, or null.
  Ptr<EcsSystem> Find(std::string_view systemName) const;
  /// In running order.
  std::vector<std::string> Names() const;

  void InitSystems();
  void UpdateSystems();
  void FixedUpdateSystems();
  void LateUpdateSystems();
  void DestroySystemMgr();

 private:
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component);
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component);
  void OnEntityActiveChanged(Ptr<EcsEntity> entity);
  template <class Call>
  void ForEachSystem(Call call);
  void Retire(std::size_t index);

  Ptr<EcsWorld> world;
  std::vector<std::unique_ptr<EcsSystem>> systems;  ///< Null where removed, so that a running pass skips none.
};
