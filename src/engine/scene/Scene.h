// The one tree of nodes that is running.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

class Node;

class Scene {
 public:
  /// By name, or by an address that ends in the name.
  static bool Exists(std::string_view address);
  /// Destroys every node that is not kept across scenes and builds the scene from content/scenes.
  /// An unknown scene logs an error, changes nothing and gives false.
  static bool Load(std::string_view address);
  /// The name of the scene that was loaded last.
  static const std::string& Name();

  /// The nodes at the top.
  static std::vector<Ptr<Node>> Roots();
  /// By a path that starts with the name of a node at the top. Null if there is none.
  static Ptr<Node> Find(std::string_view path);

  /// Destroys every node, the kept ones too.
  static void Clear();

  /// The hidden parent of the nodes at the top.
  static Node& Top();
};
