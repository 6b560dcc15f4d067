// One deep copy of a node in the making: it knows which copy stands for which original.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

class Behaviour;
class Node;

class NodeCopy {
 public:
  /// Copies the tree under `parent`, and then runs the hooks of the new behaviours.
  static Ptr<Node> Make(const Node& original, Node& parent);

  /// Turns references into the original tree, wherever they lie in these fields, to the copy.
  template <class... Fields>
  void Redirect(Fields&... fields) const {
    (RedirectOne(fields), ...);
  }
  /// As a visitor of a record's fields.
  template <class T>
  void operator()(std::string_view /*name*/, T& field) const {
    RedirectOne(field);
  }

 private:
  Node* CopyTree(const Node& original, Node& parent);
  /// Null for an object outside the original tree.
  Object* CopyOf(const Object* original) const;

  template <class T>
  void RedirectOne(Ref<T>& reference) const {
    if (Object* copy = CopyOf(reference.Get())) reference = static_cast<T*>(copy);
  }
  template <class T>
  void RedirectOne(std::vector<T>& items) const {
    if constexpr (std::is_class_v<T>)
      for (T& item : items) RedirectOne(item);
  }
  template <class T>
  void RedirectOne(std::optional<T>& maybe) const {
    if (maybe) RedirectOne(*maybe);
  }
  template <class T>
  void RedirectOne([[maybe_unused]] T& field) const {
    if constexpr (requires { field.VisitFields(*this); }) field.VisitFields(*this);
  }

  std::vector<std::pair<const Node*, Node*>> nodes;
  std::vector<std::pair<const Behaviour*, Behaviour*>> behaviours;
};
