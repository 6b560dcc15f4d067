// An entity: an id and at most one component of each kind.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ecs/core/EcsBitSet.h"
#include "ecs/core/EcsComponent.h"

class EcsWorld;

/// A destroyed entity leaves its world and all groups at once, but still answers Get and Has until the frame ends;
/// a removed component stays readable just as long. To keep an entity beyond the frame, keep its id.
class EcsEntity : public Object {
 public:
  EcsEntity(int id, EcsWorld& world);
  ~EcsEntity() override;

  const int id;

  /// Null when the entity has none.
  template <class T>
  Ptr<T> Get() const {
    return static_cast<T*>(slots[T::ID]);
  }
  template <class T>
  bool Has() const {
    return slots[T::ID] != nullptr;
  }
  /// Adds a T with its defaults, which are what the systems see. Warns and gives null when there is one already.
  template <class T>
  Ptr<T> Add() {
    return Add(std::make_unique<T>());
  }
  /// Adds a component that was filled in beforehand, for the systems to see its values.
  template <class T>
  Ptr<T> Add(std::unique_ptr<T> prepared) {
    T* const component = prepared.get();
    return AddComponent(std::move(prepared)) ? component : nullptr;
  }
  template <class T>
  Ptr<T> GetOrAdd() {
    return Has<T>() ? Get<T>() : Add<T>();
  }
  template <class T>
  bool Remove() {
    return RemoveComponent(T::ID);
  }

  /// A destroyed entity takes the component, but no group or system hears of it.
  Ptr<EcsComponent> AddComponent(std::unique_ptr<EcsComponent> com);
  Ptr<EcsComponent> GetComponent(int comId) const { return slots.at(comId); }
  bool HasComponent(int componentId) const { return slots.at(componentId) != nullptr; }
  /// The systems hear of it while the component can still be got. False when there was none to remove.
  bool RemoveComponent(int componentId);

  /// The systems hear of each component's removal, in the order of addition.
  void Destory();
  bool IsDestory() const { return destoryed; }

  void SetActive(bool flag);
  bool isActive() const { return active; }

  /// The components that the groups and systems count as present: none, once destroyed.
  const EcsBitSet& componentIdMask() const { return mask; }

 private:
  void Withdraw(EcsComponent& component);

  EcsWorld& world;
  EcsBitSet mask;
  bool active = true;
  bool destoryed = false;
  std::array<EcsComponent*, kComponentCount> slots{};
  std::vector<std::unique_ptr<EcsComponent>> componentsArray;  ///< In order of addition.
};
