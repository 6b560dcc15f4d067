// Something that a node does or shows. To be authored in templates or copied with its node, a behaviour lists its
// fields: see BehaviourFields.h.
#pragma once

#include <memory>

#include "engine/core/Object.h"

class Behaviour;
class Node;
class NodeCopy;
namespace json {
class FieldReader;
}

template <class T>
std::unique_ptr<Behaviour> MakeBehaviour() {
  return std::make_unique<T>();
}
using BehaviourMaker = std::unique_ptr<Behaviour> (*)();

class Behaviour : public Object {
 public:
  /// What the scene's drawing takes it for, so that a frame's walk of every node needs no cast.
  enum class Drawn : unsigned char { kNothing, kVisual, kSortGroup, kCanvas };

  Drawn HowDrawn() const { return drawn; }
  /// Null only once a removed behaviour has outlived its node.
  Ptr<Node> GetNode() const;

  /// Its own switch.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool enable);
  /// Enabled, on a node that is active in the scene.
  bool IsRunning() const { return running; }

  /// Takes it off its node at once. It is freed at the end of the frame.
  void Destroy();

  /// BEHAVIOUR_FIELDS writes these two.
  virtual void ReadFields(json::FieldReader&) {}
  virtual void CopyFields(const Behaviour& /*original*/, const NodeCopy&) {}

 protected:
  explicit Behaviour(Drawn drawn = Drawn::kNothing) : drawn(drawn) {}

  /// On being attached, active or not. In a copy, all nodes and fields are in place by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first update of any kind.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class NodeCopy;
  friend class BehaviourSchedule;

  enum Phase : unsigned char { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  // Override these. One that is not overridden takes the behaviour off that phase's list.
  virtual void OnFixedUpdate() { idlePhases |= kFixedUpdate; }
  virtual void OnUpdate() { idlePhases |= kUpdate; }
  virtual void OnLateUpdate() { idlePhases |= kLateUpdate; }

  void Create();
  /// Brings `running` in line with the switches, calling the hook that is due.
  void Refresh();
  void Finish();

  Ref<Node> node;
  BehaviourMaker maker = nullptr;
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool running = false;
  unsigned char idlePhases = 0;
  unsigned char listedPhases = 0;
  Drawn drawn;
};
