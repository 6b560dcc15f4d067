/*
 * Builds and changes the tree that owns nodes and behaviours: a parent holds its children by
 * unique_ptr, and `parent` is a plain pointer back. Destroying and switching settle the flags
 * first and run hooks afterwards, on a list gathered beforehand, since a hook may change the tree
 * again. What is destroyed goes to FreeAtFrameEnd, so the pointers in that list stay good while
 * the hooks run.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Routine.h"
#include "engine/scene/NodeCopy.h"
#include "engine/scene/Scene.h"

namespace {

int liveNodes = 0;

// `member` must be in the list, as the search result is used unchecked.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& member) {
  const auto place = std::ranges::find(list, &member, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*place);
  list.erase(place);
  return taken;
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) { ++liveNodes; }
Node::~Node() { --liveNodes; }
int Node::LiveCount() { return liveNodes; }

Ptr<Node> Node::Create(std::string name, Ptr<Node> parent) {
  return (parent ? *parent : Scene::Top()).AddChild(std::move(name));
}

Ptr<Node> Node::Clone(Ptr<Node> newParent) const {
  return NodeCopy::Make(*this, newParent ? *newParent : Scene::Top());
}

void Node::Destroy() {
  if (IsDestroyed()) return;
  const auto doomed = GetAllInTree<Behaviour>();
  FreeAtFrameEnd(Detach());
  // Marks the whole tree before the first Finish, so a hook finds every node in it destroyed
  // already, and a second Destroy from a hook returns at once.
  MarkTreeDestroyed();
  for (const Ptr<Behaviour> behaviour : doomed) behaviour->Finish();
}

void Node::MarkTreeDestroyed() {
  MarkDestroyed();
  activeInScene = false;
  for (const auto& child : children) child->MarkTreeDestroyed();
}

void Node::SetActive(bool activate) {
  if (active == activate) return;
  active = activate;
  RefreshActive();
}

void Node::RefreshActive() {
  // All flags first: a hook may look at any node, or change the tree.
  std::vector<Ptr<Behaviour>> affected;
  PassActiveDown(affected);
  for (const Ptr<Behaviour> behaviour : affected) behaviour->Refresh();
}

void Node::PassActiveDown(std::vector<Ptr<Behaviour>>& affected) {
  const bool shouldBeActive = active && parent && parent->activeInScene;
  // If this node does not change, nothing below it does: a child that is switched off stays off
  // when its parent comes on, and its subtree is skipped.
  if (shouldBeActive == activeInScene) return;

  activeInScene = shouldBeActive;
  if (!activeInScene) StopRoutines(this);
  affected.insert(affected.end(), behaviours.begin(), behaviours.end());
  for (const auto& child : children) child->PassActiveDown(affected);
}

// Hides the scene's top node. The root of a destroyed tree has no parent either, and would pass
// for the top, but its children are marked destroyed and so still get it.
Ptr<Node> Node::Parent() const { return parent && parent->parent == nullptr && !IsDestroyed() ? nullptr : parent; }

void Node::SetParent(Ptr<Node> newParent, Keep keep) {
  Node& holder = newParent ? *newParent : Scene::Top();
  if (IsDestroyed() || parent == &holder) return;
  if (holder.IsDestroyed()) return Destroy();
  for (const Node* above = &holder; above; above = above->parent) {
    if (above == this) throw Fault("The node \"" + name + "\" cannot become its own descendant");
  }

  // Read while the old parent still counts; Detach clears it.
  const Vec3 position = WorldPosition();
  const Rotation rotation = WorldRotation();
  const Vec3 scale = WorldScale();
  holder.children.push_back(Detach());
  parent = &holder;
  if (keep == Keep::WorldPlace) {
    SetWorldPosition(position);
    SetWorldRotation(rotation);
    const Vec3 outer = holder.WorldScale();
    // Axis by axis: a world scale of 2 under an outer scale of 4 gives 0.5. If the outer scale is
    // zero on an axis, the local scale stays as it was.
    if (outer.x * outer.y * outer.z != 0) localScale = scale / outer;
  }
  // Last, so that the hooks it sets off see the node in its new place.
  RefreshActive();
}

Ptr<Node> Node::Child(int index) const { return index >= 0 && index < ChildCount() ? children[index].get() : nullptr; }

std::vector<Ptr<Node>> Node::Children() const { return {children.begin(), children.end()}; }

std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

Ptr<Node> Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);

  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  if (step == ".") return Find(rest);
  if (step == "..") return Parent() ? parent->Find(rest) : nullptr;
  // Names may repeat: for "a/b", an "a" without a "b" is passed over and the next "a" is tried.
  for (const auto& child : children) {
    if (child->name != step) continue;
    if (const Ptr<Node> found = child->Find(rest)) return found;
  }
  return nullptr;
}

Node* Node::AddChild(std::string childName) {
  Node* child = children.emplace_back(new Node(std::move(childName))).get();
  child->parent = this;
  child->activeInScene = activeInScene;
  if (IsDestroyed()) child->MarkDestroyed();
  return child;
}

// Needs a parent. The caller must keep the result, or the node is freed on the spot.
std::unique_ptr<Node> Node::Detach() { return TakeOut(std::exchange(parent, nullptr)->children, *this); }

Behaviour* Node::Install(BehaviourMaker maker) {
  Behaviour* behaviour = behaviours.emplace_back(maker()).get();
  behaviour->node = this;
  behaviour->maker = maker;
  // Finished before Create can run, so on a destroyed node none of its hooks are called.
  if (IsDestroyed()) behaviour->Finish();
  return behaviour;
}

Behaviour* Node::Attach(BehaviourMaker maker) {
  Behaviour* behaviour = Install(maker);
  behaviour->Create();
  behaviour->Refresh();
  return behaviour;
}

void Node::Remove(Behaviour& behaviour) { FreeAtFrameEnd(TakeOut(behaviours, behaviour)); }
