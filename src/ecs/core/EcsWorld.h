// The entities of one game, and the groups through which they are found.
#pragma once

#include <span>

#include "ecs/core/EcsGroup.h"
#include "engine/core/Event.h"

class EcsWorld : public Object {
 public:
  EcsWorld();
  ~EcsWorld() override;

  Event<Ptr<EcsEntity>, Ptr<EcsComponent>> onAddComponent;
  Event<Ptr<EcsEntity>, Ptr<EcsComponent>> onRemoveComponent;
  Event<Ptr<EcsEntity>> onActiveEntity;

  Ptr<EcsEntity> CreatEntity();
  /// Null unless that entity is alive.
  Ptr<EcsEntity> GetEntityByID(int id) const;
  EntityList GetAllEntity();
  void TryDestoryEntityByID(int id);
  /// Also destroys what the removals create, and starts the ids again from 0.
  void DestoryAllEntitys();

  /// The T of the entity with that id; null when it is gone or has none.
  template <class T>
  Ptr<T> Get(int entityId) const {
    const Ptr<EcsEntity> entity = GetEntityByID(entityId);
    return entity ? entity->Get<T>() : nullptr;
  }

  /// The entities that carry all of these components.
  template <class... Components>
  EntityList GetEntitys() {
    static constexpr int kIds[] = {Components::ID...};
    return GetGroup(kIds).GetEntitys();
  }

  /// For kinds of which a world holds one; null when it holds none.
  template <class T>
  Ptr<T> GetSingleCompoent() {
    const Ptr<EcsEntity> entity = GetSingleCompoentEntity<T>();
    return entity ? entity->Get<T>() : nullptr;
  }
  template <class T>
  Ptr<EcsEntity> GetSingleCompoentEntity() {
    static constexpr int kIds[] = {T::ID};
    return GetGroup(kIds).First();
  }

  /// The group for these ids in this order, made on first use. It lives as long as the world.
  EcsGroup& GetGroup(std::span<const int> ids);

 private:
  friend class EcsEntity;
  /// To be called while the entity's mask holds the id.
  void AddToGroup(EcsEntity& entity, int componentId);
  void RemoveFromGroup(EcsEntity& entity, int componentId);
  void DestoryEntity(EcsEntity& entity);

  struct State;
  std::unique_ptr<State> state;
};

/// A system's standing query: set it up in Init, walk it every step.
class EcsMatcher {
 public:
  template <class... Components>
  void Init(Ptr<EcsWorld> world) {
    Init({Components::ID...}, world);
  }
  void Init(std::vector<int> ids, Ptr<EcsWorld> world);

  EntityList GetEntitys() const { return group->GetEntitys(); }

 private:
  Ptr<EcsGroup> group;
};
