// A place in the scene: a transform, children, and behaviours. The world is left-handed: x right, y up, z away.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Rotation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

class Node : public Object {
 public:
  /// An empty, active node; at the top of the scene unless it is given a parent.
  static Ptr<Node> Create(std::string name, Ptr<Node> parent = nullptr);
  /// A deep copy. References among the copied nodes and behaviours lead to their copies.
  Ptr<Node> Clone(Ptr<Node> parent = nullptr) const;
  /// Takes it and all under it out of the scene at once. They are freed at the end of the frame.
  void Destroy();
  /// Lets a node at the top of the scene stay when another scene is loaded.
  void KeepAcrossScenes() { keptAcrossScenes = true; }
  bool IsKeptAcrossScenes() const { return keptAcrossScenes; }

  std::string name;
  /// The template that it is an instance of, if any.
  std::string templateName;

  Vec3 localPosition{0, 0, 0};
  Vec3 localScale{1, 1, 1};  // A negative x mirrors.
  /// Multiplies the colour of everything that it and its children show.
  Color tint{1, 1, 1, 1};
  /// Draws it and its children upright towards the camera, however its parents are turned.
  bool billboard = false;
  /// No camera sees it or its children: the UI draws them.
  bool inUi = false;

  /// Euler angles in degrees. They read back as they were set.
  Vec3 LocalAngles() const { return anglesKnown ? localAngles : localRotation.Angles(); }
  void SetLocalAngles(Vec3 degrees);
  Rotation LocalRotation() const { return localRotation; }
  void SetLocalRotation(Rotation rotation);

  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 position);
  Vec3 WorldAngles() const;
  void SetWorldAngles(Vec3 degrees);
  Rotation WorldRotation() const;
  void SetWorldRotation(Rotation rotation);
  Vec3 WorldScale() const;
  Transform LocalTransform() const;
  Transform WorldTransform() const;

  /// Its own switch. Switching it off stops the routines of every behaviour on and under it.
  bool IsActive() const { return active; }
  void SetActive(bool activate);
  /// Whether it and all its parents are active.
  bool IsActiveInScene() const { return activeInScene; }

  /// Null at the top of the scene.
  Ptr<Node> Parent() const;
  enum class Keep { LocalPlace, WorldPlace };
  /// Null moves it to the top of the scene.
  void SetParent(Ptr<Node> newParent, Keep keep = Keep::LocalPlace);
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Null if there is no such child. Inactive children are found too, here and below.
  Ptr<Node> Child(int index) const;
  /// By name or by a path such as "Canvas/icon"; ".." is the parent, "." and "" the node itself.
  Ptr<Node> Find(std::string_view path) const;
  /// The names from the top of the scene down to it, for messages.
  std::string Path() const;
  /// A copy of the list, so it may be walked while children come and go.
  std::vector<Ptr<Node>> Children() const;

  template <class T>
  Ptr<T> Add() {
    return static_cast<T*>(Attach(MakeBehaviour<T>));
  }
  /// The first behaviour of that type on this node, or null.
  template <class T>
  Ptr<T> Get() const {
    for (const auto& behaviour : behaviours)
      if (auto* match = dynamic_cast<T*>(behaviour.get())) return match;
    return nullptr;
  }
  template <class T>
  Ptr<T> GetOrAdd() {
    const Ptr<T> present = Get<T>();
    return present ? present : Add<T>();
  }
  template <class T>
  std::vector<Ptr<T>> GetAll() const {
    std::vector<Ptr<T>> found;
    Collect(found, false);
    return found;
  }
  /// The first on this node or under it, depth first.
  template <class T>
  Ptr<T> GetInTree() const {
    if (const Ptr<T> own = Get<T>()) return own;
    for (const auto& child : children)
      if (const Ptr<T> below = child->GetInTree<T>()) return below;
    return nullptr;
  }
  template <class T>
  std::vector<Ptr<T>> GetAllInTree() const {
    std::vector<Ptr<T>> found;
    Collect(found, true);
    return found;
  }

  /// How many nodes exist, those of loaded templates included.
  static int LiveCount();

  ~Node() override;

 private:
  friend class Behaviour;
  friend class NodeCopy;
  friend class Scene;
  friend class SceneWalk;
  friend class TemplateBuilder;

  explicit Node(std::string name);

  template <class T>
  void Collect(std::vector<Ptr<T>>& found, bool deep) const {
    for (const auto& behaviour : behaviours)
      if (auto* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
    if (!deep) return;
    for (const auto& child : children) child->Collect(found, true);
  }

  Node* AddChild(std::string childName);
  std::unique_ptr<Node> Detach();
  /// Adds a behaviour without running any of its hooks.
  Behaviour* Install(BehaviourMaker maker);
  Behaviour* Attach(BehaviourMaker maker);
  void Remove(Behaviour& behaviour);
  void RefreshActive();
  void PassActiveDown(std::vector<Ptr<Behaviour>>& affected);
  void MarkTreeDestroyed();

  Vec3 localAngles{0, 0, 0};
  Rotation localRotation;
  bool anglesKnown = true;  // False while the rotation was set last.
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Behaviour>> behaviours;
  bool active = true;
  bool activeInScene = false;
  bool keptAcrossScenes = false;
};
