/*
 * Keeps one pool for each name and forwards taking and returning nodes to it. The first pool made
 * under a name stays until ClearAll.
 */
#include "ecs/game/PoolHandler.h"

#include "engine/core/Console.h"

Ptr<ActivePool> PoolHandler::GetPool(std::string_view poolName) const {
  const auto found = pools.find(poolName);
  return found == pools.end() ? nullptr : found->second.get();
}

void PoolHandler::Creat3DNodePool(std::string_view poolName, Ptr<Node> prefab, Ptr<Node> parent) {
  if (!GetPool(poolName)) pools.emplace(poolName, std::make_unique<ActivePool>(std::string(poolName), prefab, parent));
}

Ptr<Node> PoolHandler::GetObject(std::string_view poolName, Vec3 position) {
  if (const Ptr<ActivePool> pool = GetPool(poolName)) return pool->get(position);
  Console::Warning("拿取时 没有这个对象池{}", poolName);
  return nullptr;
}

void PoolHandler::PutObjectToPool(std::string_view poolName, Ptr<Node> node) {
  if (const Ptr<ActivePool> pool = GetPool(poolName)) return pool->put(node);
  Console::Warning("移除时 没这个对象池{}", poolName);
}

void PoolHandler::ClearAll() {
  // The map is emptied before the first pool is cleared, so a lookup made meanwhile finds nothing.
  // The pool objects themselves are kept until the frame ends.
  for (auto& [name, pool] : std::exchange(pools, {})) {
    pool->Clear();
    FreeAtFrameEnd(std::move(pool));
  }
}
