/*
 * Draws its shape first and the hosted scene object over it.
 */
#include "toolkit/Graph.h"

#include "engine/scene/Node.h"
#include "engine/scene/visuals/SceneDrawing.h"

namespace ui {

void Graph::Host(Ptr<Node> node) {
  // Hosting the same node again must stop here, or the next step would destroy the node that is to
  // be shown.
  if (node == hosted.Get()) return;
  if (hosted.IsAlive()) hosted->Destroy();
  hosted = node;
  if (node) SceneDrawing::TakeIntoUi(node);
}

Ptr<Node> Graph::Hosted() const { return hosted; }

void Graph::OnDispose() { Host(nullptr); }

void Graph::Draw(Batcher& batcher, const Placement& at, const Paint& paint) {
  if (shape.fill.a > 0 || shape.lineWidth > 0) batcher.DrawShape(shape, at, {0, 0, Width(), Height()}, paint);
  if (hosted.IsAlive()) SceneDrawing::DrawInUi(*hosted, batcher, at * Placement::Move(Pivot() * Size()), paint);
}

}  // namespace ui
