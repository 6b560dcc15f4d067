/*
 * Takes a behaviour through its life: Create and Finish each act once, while Refresh compares what
 * the state asks for with `running` and calls a hook only on a change. Destroying therefore
 * disables a running behaviour before its OnDestroy.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Routine.h"
#include "engine/scene/BehaviourSchedule.h"
#include "engine/scene/Node.h"

Ptr<Node> Behaviour::GetNode() const { return node; }

void Behaviour::SetEnabled(bool enable) {
  enabled = enable;
  Refresh();
}

void Behaviour::Destroy() {
  if (IsDestroyed()) return;
  node->Remove(*this);
  Finish();
}

void Behaviour::Create() {
  if (created || IsDestroyed()) return;
  created = true;
  Guarded([this] { OnCreate(); });
}

void Behaviour::Refresh() {
  const bool shouldRun = created && enabled && !IsDestroyed() && node->IsActiveInScene();
  if (shouldRun == running) return;

  // Set before the hooks, so that one which calls SetEnabled is measured against the new state.
  running = shouldRun;
  if (running) {
    BehaviourSchedule::Enlist(*this);
    Guarded([this] { OnEnable(); });
  } else {
    StopRoutines(this);
    Guarded([this] { OnDisable(); });
  }
}

void Behaviour::Finish() {
  if (IsDestroyed()) return;
  MarkDestroyed();
  Refresh();
  if (created) Guarded([this] { OnDestroy(); });
}
