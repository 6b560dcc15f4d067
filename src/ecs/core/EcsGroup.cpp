/*
 * Keeps members in `places`, while `placeOf` maps each one to its index so that removal needs no
 * search. Changes set `isDirty`, and GetEntitys then rebuilds the compact list that callers share.
 */
#include "ecs/core/EcsGroup.h"

void EcsGroup::Add(EcsEntity& entity) {
  isDirty = true;
  // If B leaves A, B, C, place 1 is vacant and a newcomer D makes the order A, D, C.
  const std::size_t place = vacancies.empty() ? places.size() : vacancies.back();
  // A member already present returns here, before a vacancy is used up.
  if (!placeOf.Insert(&entity, place)) return;
  revision = NextRevision();
  if (vacancies.empty()) {
    places.push_back(&entity);
  } else {
    vacancies.pop_back();
    places[place] = &entity;
  }
}

void EcsGroup::Remove(EcsEntity& entity) {
  const std::size_t place = placeOf.Erase(&entity);
  if (place == PlaceIndex::kAbsent) return;
  places[place] = nullptr;
  vacancies.push_back(place);
  isDirty = true;
  revision = NextRevision();
}

void EcsGroup::Clear() {
  places.clear();
  vacancies.clear();
  placeOf.Clear();
  isDirty = true;
  revision = NextRevision();
}

EntityList EcsGroup::GetEntitys() {
  // A null `listcache` has a use count of 0, so the first call makes a list too.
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
