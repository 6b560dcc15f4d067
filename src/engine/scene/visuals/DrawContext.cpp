/*
 * Projects points and whole planes from camera space to pixels. Orthographic lenses multiply by
 * zoom alone, while perspective ones also divide by depth, so callers check IsInFront before they
 * project or place.
 */
#include "engine/scene/visuals/DrawContext.h"

#include "engine/scene/visuals/Visual.h"

bool Lens::IsInFront(Vec3 point) const {
  constexpr float kNearest = 0.1f;
  return !perspective || point.z > kNearest;
}

Vec2 Lens::Project(Vec3 point) const { return Vec2(point.x, -point.y) * (perspective ? zoom / point.z : zoom); }

Placement Lens::Place(const Transform& plane) const {
  const float scale = perspective ? zoom / plane.origin.z : zoom;
  Placement centred{.xx = plane.x.x * scale,
                    .xy = -plane.y.x * scale,
                    .x0 = plane.origin.x * scale,
                    .yx = -plane.x.y * scale,
                    .yy = plane.y.y * scale,
                    .y0 = -plane.origin.y * scale};
  if (perspective) {
    // Depth is divided by that of the origin, so w is 1 there. With the origin at depth 10 and
    // plane.x.z 0.5, x = 4 lies at depth 12 and w is 1.2.
    centred.wx = plane.x.z / plane.origin.z;
    centred.wy = -plane.y.z / plane.origin.z;
  }
  return framing * centred;
}

Paint DrawContext::PaintOf(const Visual& visual) const {
  return {.color = tint * visual.color, .grey = grey, .material = visual.material.get()};
}
