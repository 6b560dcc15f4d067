// Prepares each object template once a game: its authored components for new entities, and a pool of its nodes.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ecs/game/PoolHandler.h"

class EcsSceneComponent;

struct EcsPrefabData {
  Ref<Node> templateNode;                                ///< Inactive, and stripped of its twins.
  std::vector<std::shared_ptr<EcsSceneComponent>> coms;  ///< The twins, in the template's order.
};

class GameElementCreator {
 public:
  /// All nodes are made under `root`.
  explicit GameElementCreator(Ptr<Node> root);

  /// Warns and gives null for a template that is not there. Null too once cleared.
  Ptr<const EcsPrefabData> GetPrefabData(std::string_view prefabName);

  /// Makes the pool unless it exists: of copies of `node`, or without one, of the template of that name.
  void CreatPool(std::string_view prefabName, Ptr<Node> node = nullptr);
  Ptr<ActivePool> GetPool(std::string_view poolName) const { return pool.GetPool(poolName); }

  /// An active node of that template, from its pool; null for a template that is not there.
  Ptr<Node> Creat3DRender(std::string_view poolName, Vec3 position);
  /// Gives a node back. Does nothing for null, or a node that came from no pool.
  void Remove3DRender(Ptr<Node> node);

  /// Ends all pools, for good.
  void Clear();

 private:
  Ref<Node> elementRoot;
  PoolHandler pool;
  TextMap<EcsPrefabData> prefabRootDatas;
};
