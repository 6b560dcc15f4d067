/*
 * Turns a template name into shared prefab data and a node pool, both made on first request. The
 * template is instantiated once under the root and kept inactive as the pool's model, while its
 * twins move into the cached data. Creat3DRender comes through CreatPool, which calls
 * GetPrefabData, which calls CreatPool again with the node, so the recursion ends there.
 */
#include "ecs/game/GameElementCreator.h"

#include "ecs/authoring/EcsSceneComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/factory/PrefabRes.h"
#include "engine/core/Console.h"
#include "engine/scene/Node.h"
#include "engine/scene/templates/Templates.h"

namespace {

/// Takes the twins off a template's node, so that copies of the node carry none.
std::vector<std::shared_ptr<EcsSceneComponent>> TakeTwins(Ptr<Node> node, std::string_view prefabName) {
  std::vector<std::shared_ptr<EcsSceneComponent>> twins;
  for (const Ptr<EcsSceneComponent> twin : node->GetAll<EcsSceneComponent>()) {
    // The name is written before the copy is taken, so the detached twin carries it too.
    if (const Ptr<Render3DComponent> render = twin->Authored().As<Render3DComponent>()) render->prefabName = prefabName;
    twins.push_back(twin->DetachedCopy());
    twin->Destroy();
  }
  return twins;
}

}  // namespace

GameElementCreator::GameElementCreator(Ptr<Node> root) : elementRoot(root) {}

Ptr<const EcsPrefabData> GameElementCreator::GetPrefabData(std::string_view prefabName) {
  // Tested before the cache, because Clear leaves the cached entries in place and they must not be
  // handed out afterwards.
  if (!elementRoot) return nullptr;
  if (const auto found = prefabRootDatas.find(prefabName); found != prefabRootDatas.end()) return &found->second;
  if (PrefabRes::GetRes(prefabName).empty() || !Templates::Exists(prefabName)) {
    Console::Warning("没有这个预制体资源{}", prefabName);
    return nullptr;
  }

  const Ptr<Node> node = Templates::Instantiate(prefabName, elementRoot);
  node->SetActive(false);
  CreatPool(prefabName, node);
  return &prefabRootDatas.emplace(prefabName, EcsPrefabData{node, TakeTwins(node, prefabName)}).first->second;
}

void GameElementCreator::CreatPool(std::string_view prefabName, Ptr<Node> node) {
  if (node) {
    pool.Creat3DNodePool(prefabName, node, elementRoot);
  } else if (!GetPool(prefabName)) {
    GetPrefabData(prefabName);
  }
}

Ptr<Node> GameElementCreator::Creat3DRender(std::string_view poolName, Vec3 position) {
  CreatPool(poolName);
  return pool.GetObject(poolName, position);
}

void GameElementCreator::Remove3DRender(Ptr<Node> node) {
  if (!node || !elementRoot) return;
  if (const Ptr<PoolItem> item = node->Get<PoolItem>()) item->UseDestory();
}

void GameElementCreator::Clear() {
  // Without a root no template can be prepared, so a later Creat3DRender finds no pool and gives
  // null.
  elementRoot = nullptr;
  pool.ClearAll();
}
