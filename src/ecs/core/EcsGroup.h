// The entities that carry a given set of components.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ecs/core/EcsEntity.h"
#include "ecs/core/PlaceIndex.h"

/// A group's members at one moment. It never changes, whatever is created or destroyed while it is walked, so it may
/// hold entities that have been destroyed since. Cheap to copy; good for this frame.
class EntityList {
 public:
  using Entities = std::vector<Ptr<EcsEntity>>;
  explicit EntityList(std::shared_ptr<const Entities> entities) : entities(std::move(entities)) {}

  const Ptr<EcsEntity>* begin() const { return entities->data(); }
  const Ptr<EcsEntity>* end() const { return entities->data() + entities->size(); }
  int size() const { return static_cast<int>(entities->size()); }
  bool empty() const { return entities->empty(); }
  Ptr<EcsEntity> operator[](int index) const { return entities->at(index); }

 private:
  std::shared_ptr<const Entities> entities;
};

/// Members are listed in order of entry, except that a newcomer takes the place most recently vacated. The outcome of
/// a battle depends on this order.
class EcsGroup {
 public:
  explicit EcsGroup(const EcsBitSet& mask = {}) : componentIdMask(mask) {}

  bool Matches(const EcsEntity& entity) const {
    return EcsUtility::IsInclude(componentIdMask, entity.componentIdMask());
  }
  void Add(EcsEntity& entity);
  void Remove(EcsEntity& entity);
  void Clear();

  EntityList GetEntitys();
  /// Null when the group is empty.
  Ptr<EcsEntity> First() const;
  /// Changes whenever the members or their order change, and is never the same for two groups.
  std::uint64_t Revision() const { return revision; }

 private:
  EcsBitSet componentIdMask;
  std::vector<EcsEntity*> places;  ///< Null where vacant.
  std::vector<std::size_t> vacancies;
  PlaceIndex placeOf;
  std::shared_ptr<EntityList::Entities> listcache;
  bool isDirty = true;
  std::uint64_t revision = NextRevision();

  static std::uint64_t NextRevision() {
    static std::uint64_t revisions = 0;
    return ++revisions;
  }
};
