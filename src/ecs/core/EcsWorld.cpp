/*
 * Owns the entities by id and keeps the groups that queries read. As components come and go, an
 * entity calls AddToGroup and RemoveFromGroup, which look only at the groups needing that kind.
 * Destory on an entity withdraws its components first, then has DestoryEntity take it off the map.
 */
#include "ecs/core/EcsWorld.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

struct EcsWorld::State {
  struct KeyedGroup {
    std::vector<int> ids;
    EcsGroup group;
  };

  int idIndex = 0;
  std::unordered_map<int, std::unique_ptr<EcsEntity>> entitysMap;
  // Filled by CreatEntity whatever the components; GetGroup hands it out for an empty id list.
  EcsGroup living;
  // A deque, because `groupsNeeding` and the matchers hold pointers to groups, which emplace_back
  // leaves valid.
  std::deque<KeyedGroup> groups;
  std::array<std::vector<KeyedGroup*>, kComponentCount> groupsNeeding;  ///< By component id.
};

EcsWorld::EcsWorld() : state(std::make_unique<State>()) {}

EcsWorld::~EcsWorld() = default;

Ptr<EcsEntity> EcsWorld::CreatEntity() {
  // Ids start at 0, so -1 finds nothing. None is reused until DestoryAllEntitys resets the count.
  const int id = state->idIndex++;
  const auto& entity = state->entitysMap[id] = std::make_unique<EcsEntity>(id, *this);
  state->living.Add(*entity);
  return entity.get();
}

Ptr<EcsEntity> EcsWorld::GetEntityByID(int id) const {
  const auto found = state->entitysMap.find(id);
  return found == state->entitysMap.end() ? nullptr : found->second.get();
}

EntityList EcsWorld::GetAllEntity() { return state->living.GetEntitys(); }

void EcsWorld::TryDestoryEntityByID(int id) {
  if (const Ptr<EcsEntity> entity = GetEntityByID(id)) entity->Destory();
}

void EcsWorld::DestoryEntity(EcsEntity& entity) {
  // Absent when a listener has emptied the whole world in the middle of this entity's destruction.
  const auto found = state->entitysMap.find(entity.id);
  // After such a reset the same id may belong to a newer entity; comparing pointers tells the two
  // apart.
  if (found == state->entitysMap.end() || found->second.get() != &entity) return;
  state->living.Remove(entity);
  FreeAtFrameEnd(std::move(found->second));
  state->entitysMap.erase(found);
}

void EcsWorld::DestoryAllEntitys() {
  // Removals create entities (an explosion), and so may theirs; a chain that never ends is cut off.
  constexpr int kMaxGenerations = 16;
  // Each round destroys the entities alive at its start; what their removals create waits for the
  // next.
  for (int generation = 0; generation < kMaxGenerations && !state->entitysMap.empty(); ++generation) {
    for (const Ptr<EcsEntity> entity : GetAllEntity()) entity->Destory();
  }
  // Entities left after 16 rounds are dropped without removal events, so the groups have to be
  // cleared directly below.
  for (auto& [id, entity] : state->entitysMap) FreeAtFrameEnd(std::move(entity));
  state->entitysMap.clear();
  state->living.Clear();
  for (State::KeyedGroup& keyed : state->groups) keyed.group.Clear();
  state->idIndex = 0;
}

// Order counts: {3, 5} and {5, 3} give two groups with the same members, each with its own list
// and possibly its own order.
EcsGroup& EcsWorld::GetGroup(std::span<const int> ids) {
  if (ids.empty()) return state->living;
  for (State::KeyedGroup* keyed : state->groupsNeeding.at(ids.front())) {
    if (std::ranges::equal(keyed->ids, ids)) return keyed->group;
  }

  EcsBitSet mask;
  for (const int id : ids) mask.Set(id);
  State::KeyedGroup& keyed = state->groups.emplace_back(std::vector(ids.begin(), ids.end()), EcsGroup(mask));
  // Walking the mask instead of `ids` enters the group once per kind even if an id is repeated.
  for (int id = 0; id < kComponentCount; ++id) {
    if (mask.Has(id)) state->groupsNeeding[id].push_back(&keyed);
  }
  // Existing entities enter in the order of `living`, which may differ from the order in which
  // they gained the components.
  for (const Ptr<EcsEntity> entity : GetAllEntity()) {
    if (keyed.group.Matches(*entity)) keyed.group.Add(*entity);
  }
  return keyed.group;
}

void EcsWorld::AddToGroup(EcsEntity& entity, int componentId) {
  for (State::KeyedGroup* keyed : state->groupsNeeding[componentId]) {
    if (keyed->group.Matches(entity)) keyed->group.Add(entity);
  }
}

// While the bit is still set, a match means that the entity is a member; groups whose set it never
// completed are passed over.
void EcsWorld::RemoveFromGroup(EcsEntity& entity, int componentId) {
  for (State::KeyedGroup* keyed : state->groupsNeeding[componentId]) {
    if (keyed->group.Matches(entity)) keyed->group.Remove(entity);
  }
}

void EcsMatcher::Init(std::vector<int> ids, Ptr<EcsWorld> world) {
  // Sorted so that matchers naming the same kinds in different orders share one group.
  std::ranges::sort(ids);
  group = &world->GetGroup(ids);
}
