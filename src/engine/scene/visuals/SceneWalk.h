// One pass over a tree of nodes that gathers what is to be seen, in drawing order.
#pragma once

#include <vector>

#include "engine/scene/visuals/DrawContext.h"
#include "engine/scene/visuals/Visual.h"

class SceneWalk {
 public:
  /// The lens's `worldToView` applies to the root's parent.
  SceneWalk(const Node& root, const Lens& lens, Color tint);

  void Draw(Batcher& batcher, float grey) const { Draw(items, batcher, grey); }

 private:
  /// What a node has from those above it.
  struct Inherited {
    Transform transform;
    Vec3 scale{1, 1, 1};
    Color tint;
    float unitsPerPixel = 1 / kPixelsPerUnit;
    float depth = 0;
    bool depthIsFixed = false;  // Under a billboard or a group all are equally far, so the tree's order decides.
  };

  /// A visual, or a group with its members.
  struct Item {
    const Sorted* sorted;
    const Visual* visual;
    Inherited state;
    std::vector<Item> members;
  };

  static Inherited Descend(const Node& node, Inherited above);
  void Visit(const Node& node, const Inherited& above, std::vector<Item>& list);
  void VisitContents(const Node& node, const Inherited& state, std::vector<Item>& list);
  void Draw(const std::vector<Item>& list, Batcher& batcher, float grey) const;

  const Lens& lens;
  std::vector<Item> items;
};
