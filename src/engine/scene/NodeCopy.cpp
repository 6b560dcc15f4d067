/*
 * Copies a tree in passes. CopyTree makes all nodes and behaviours without running hooks and notes
 * each original with its copy; then the fields are copied, then all twins are created, then
 * refreshed. This order lets a field refer to any copy, and lets OnCreate count on every field.
 */
#include "engine/scene/NodeCopy.h"

#include "engine/scene/Node.h"

Ptr<Node> NodeCopy::Make(const Node& original, Node& parent) {
  NodeCopy copy;
  Node* root = copy.CopyTree(original, parent);
  for (const auto& [from, to] : copy.behaviours) to->CopyFields(*from, copy);
  for (const auto& [from, to] : copy.behaviours) to->Create();
  for (const auto& [from, to] : copy.behaviours) to->Refresh();
  return root;
}

Node* NodeCopy::CopyTree(const Node& original, Node& parent) {
  Node* node = parent.AddChild(original.name);
  nodes.emplace_back(&original, node);
  node->templateName = original.templateName;
  node->localPosition = original.localPosition;
  node->localScale = original.localScale;
  node->localAngles = original.localAngles;
  node->localRotation = original.localRotation;
  node->anglesKnown = original.anglesKnown;
  node->tint = original.tint;
  node->billboard = original.billboard;
  node->active = original.active;
  // AddChild gave it the parent's state. This must be settled before the children are added, as
  // they take theirs from it.
  node->activeInScene = node->activeInScene && original.active;

  for (const auto& behaviour : original.behaviours) {
    Behaviour* twin = node->Install(behaviour->maker);
    twin->enabled = behaviour->enabled;
    behaviours.emplace_back(behaviour.get(), twin);
  }
  for (const auto& child : original.children) {
    // A node can be copied to under itself; the copy is no part of what is copied.
    if (child.get() != nodes.front().second) CopyTree(*child, *node);
  }
  return node;
}

// Gives null for a null reference too, so RedirectOne leaves that, and a reference leading outside
// the tree, as it was.
Object* NodeCopy::CopyOf(const Object* original) const {
  for (const auto& [from, to] : nodes)
    if (from == original) return to;
  for (const auto& [from, to] : behaviours)
    if (from == original) return to;
  return nullptr;
}
