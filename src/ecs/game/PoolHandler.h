// The node pools of one game, by template name.
#pragma once

#include <memory>
#include <string_view>

#include "ecs/game/ActivePool.h"
#include "engine/core/OrderedMap.h"

class PoolHandler {
 public:
  /// Null when there is none of that name.
  Ptr<ActivePool> GetPool(std::string_view poolName) const;
  /// Does nothing when the pool exists.
  void Creat3DNodePool(std::string_view poolName, Ptr<Node> prefab, Ptr<Node> parent);

  // Without such a pool, these two warn and do nothing.
  Ptr<Node> GetObject(std::string_view poolName, Vec3 position);
  void PutObjectToPool(std::string_view poolName, Ptr<Node> node);

  void ClearAll();

 private:
  TextMap<std::unique_ptr<ActivePool>> pools;
};
