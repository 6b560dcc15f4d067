#include "ecs/core/EcsGroup.h"

void EcsGroup::Add(EcsEntity& entity) {
  isDirty = true;
  if (placeOf.contains(&entity)) return;
  revision = NextRevision();
  std::size_t place = places.size();
  if (vacancies.empty()) {
    places.push_back(&entity);
  } else {
    place = vacancies.back();
    vacancies.pop_back();
    places[place] = &entity;
  }
  placeOf[&entity] = place;
}

void EcsGroup::Remove(EcsEntity& entity) {
  const auto found = placeOf.find(&entity);
  if (found == placeOf.end()) return;
  places[found->second] = nullptr;
  vacancies.push_back(found->second);
  placeOf.erase(found);
  isDirty = true;
  revision = NextRevision();
}

void EcsGroup::Clear() {
  places.clear();
  vacancies.clear();
  placeOf.clear();
  isDirty = true;
  revision = NextRevision();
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
