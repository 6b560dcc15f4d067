/*
 * Keeps idle nodes in a queue: returned nodes join at the back, requests are served from the
 * front, and the template is cloned when none is left. The PoolItem on a node records its pool and
 * whether it is idle, and that mark has to change together with the queue.
 */
#include "ecs/game/ActivePool.h"

#include "engine/scene/Node.h"

ActivePool::ActivePool(std::string poolName, Ptr<Node> prefab, Ptr<Node> parent)
    : poolName(std::move(poolName)), prefab(prefab), parent(parent) {
  prefab->SetActive(false);
  prefab->SetParent(parent);
}

void ActivePool::put(Ptr<Node> node) {
  if (node->IsDestroyed()) return;
  const Ptr<PoolItem> item = node->GetOrAdd<PoolItem>();
  // Sets the mark and tests its old value in one step, so a second return of the same node stops
  // here.
  if (std::exchange(item->isIdle, true)) return;
  // A node made elsewhere is adopted by the first pool it is put into.
  if (!item->pool) item->pool = this;
  node->SetActive(false);
  if (node->Parent() != parent.Get()) node->SetParent(parent);
  nodesList.push_back(node);
}

Ptr<Node> ActivePool::get(Vec3 position) {
  while (!nodesList.empty() && (!nodesList.front() || nodesList.front()->IsDestroyed())) nodesList.pop_front();
  if (nodesList.empty()) {
    const Ptr<Node> made = CreatNode();
    made->SetWorldPosition(position);
    return made;
  }
  const Ptr<Node> node = nodesList.front();
  nodesList.pop_front();
  node->Get<PoolItem>()->isIdle = false;
  node->SetWorldPosition(position);
  node->SetActive(true);
  return node;
}

Ptr<Node> ActivePool::CreatNode() {
  const Ptr<Node> node = prefab->Clone(parent);
  node->Add<PoolItem>()->pool = this;
  node->SetActive(true);
  return node;
}

void ActivePool::Clear() {
  nodesList.push_back(std::exchange(prefab, nullptr));
  // The list is emptied before the loop, so nothing that a Destroy sets off can change the list
  // being walked.
  for (const Ref<Node>& node : std::exchange(nodesList, {})) {
    if (node) node->Destroy();
  }
  parent = nullptr;
}

void PoolItem::UseDestory() {
  if (pool) pool->put(GetNode());
}
