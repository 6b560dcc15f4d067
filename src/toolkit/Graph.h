// A plain shape, or the place in the drawing order where a scene object shows.
#pragma once

#include "engine/render/Batcher.h"
#include "toolkit/Widget.h"

class Node;

namespace ui {

class Graph : public Widget {
 public:
  Graph() { SetSolid(true); }

  void SetColor(Color color) { shape.fill = color; }
  Color FillColor() const { return shape.fill; }
  /// Shows a scene object (particles, a skeleton) with its origin at the graph's pivot.
  /// The graph destroys it when it is given another one, or null, or is disposed.
  void Host(Ptr<Node> node);
  Ptr<Node> Hosted() const;

  Shape shape{.fill = {0, 0, 0, 0}};

 protected:
  void Draw(Batcher& batcher, const Placement& at, const Paint& paint) override;
  void OnDispose() override;

 private:
  Ref<Node> hosted;
};

}  // namespace ui
