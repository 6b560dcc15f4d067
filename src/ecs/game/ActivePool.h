// Copies of one template's node, handed out and taken back so that a battle seldom has to make a new one.
#pragma once

#include <deque>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

class ActivePool : public Object {
 public:
  /// Takes `prefab` over, and keeps it inactive under `parent`.
  ActivePool(std::string poolName, Ptr<Node> prefab, Ptr<Node> parent);

  const std::string poolName;

  /// A node that is idle already is not listed twice.
  void put(Ptr<Node> node);
  /// The node that has been idle longest, or else a new one; active, at that world position.
  Ptr<Node> get(Vec3 position);
  /// The number of idle nodes.
  int size() const { return static_cast<int>(nodesList.size()); }
  /// A new active node, placed as the template is.
  Ptr<Node> CreatNode();
  /// Destroys the template and the idle nodes. Those handed out go with their parent.
  void Clear();

 private:
  Ref<Node> prefab;
  Ref<Node> parent;
  std::deque<Ref<Node>> nodesList;
};

/// On every pooled node: where it returns to.
class PoolItem : public Behaviour {
 public:
  Ref<ActivePool> pool;
  bool isIdle = false;

  /// Puts its node back.
  void UseDestory();
};
