/*
 * Draws each pair of neighbouring points as a flat band of its own, worked out anew in camera
 * space on every draw so that it keeps facing the camera. Fewer than two points draw nothing.
 */
#include "engine/scene/visuals/LineView.h"

#include "engine/render/Batcher.h"
#include "engine/scene/BehaviourFields.h"
#include "engine/scene/visuals/DrawContext.h"

REGISTER_BEHAVIOUR(LineView);

void LineView::Draw(const DrawContext& context) const {
  const Transform& toView = inWorld ? context.lens.worldToView : context.transform;
  const Paint paint = context.PaintOf(*this);
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 from = toView.Point(points[i - 1]);
    const Vec3 to = toView.Point(points[i]);
    // Equal points have no direction to normalize. A segment with either end too near or behind is
    // dropped whole, not cut.
    if (from == to || !context.lens.IsInFront(from) || !context.lens.IsInFront(to)) continue;

    const Vec3 along = Normalized(to - from);
    const Vec3 sight = context.lens.perspective ? from : Vec3(0, 0, 1);
    // The cross product is square to both the line of sight and the segment, which turns the
    // band's face to the viewer. In perspective the sight runs from the camera to the segment's
    // start.
    const Placement segment = context.lens.Place({along, Normalized(glm::cross(sight, along)), Vec3(0), from});
    // Runs from the start point along x, with half the width on either side.
    const Rect band{0, -width / 2, Distance(from, to), width};
    if (picture) {
      context.batcher.DrawSprite(*picture, segment, band, paint, {.sliced = false});
    } else {
      context.batcher.DrawShape({}, segment, band, paint);
    }
  }
}

void LineView::ReadFields(json::FieldReader& reader) {
  Visual::ReadFields(reader);
  json::VisitNamed(reader, "points, inWorld, width, picture", points, inWorld, width, picture);
}

void LineView::CopyFields(const Behaviour& original, const NodeCopy& copy) {
  Visual::CopyFields(original, copy);
  const auto& from = static_cast<const LineView&>(original);
  points = from.points;
  inWorld = from.inWorld;
  width = from.width;
  picture = from.picture;
}
