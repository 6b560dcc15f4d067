#include "ecs/core/EcsGroup.h"

#include <algorithm>

void EcsGroup::Add(EcsEntity& entity) {
  isDirty = true;
  if (vacancies.empty()) {
    places.push_back(&entity);
    return;
  }
  places[vacancies.back()] = &entity;
  vacancies.pop_back();
}

void EcsGroup::Remove(EcsEntity& entity) {
  const auto place = std::find(places.begin(), places.end(), &entity);
  if (place == places.end()) return;
  *place = nullptr;
  vacancies.push_back(place - places.begin());
  isDirty = true;
}

void EcsGroup::Clear() {
  places.clear();
  vacancies.clear();
  isDirty = true;
}

EntityList EcsGroup::GetEntitys() {
  if (isDirty) {
    // The old list is reused unless somebody is still walking it.
    if (listcache.use_count() != 1) listcache = std::make_shared<EntityList::Entities>();
    listcache->clear();
    listcache->reserve(places.capacity());
    for (EcsEntity* entity : places) {
      if (entity) listcache->push_back(entity);
    }
    isDirty = false;
  }
  return EntityList(listcache);
}

Ptr<EcsEntity> EcsGroup::First() const {
  for (EcsEntity* entity : places) {
    if (entity) return entity;
  }
  return nullptr;
}
