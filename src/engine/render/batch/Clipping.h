// Cuts convex polygons on the processor, so that clips, holes and fills never change the graphics card's state.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace drawing {

/// The point (x / w, y / w) with its texture coordinates. Cutting before the division keeps perspective right.
struct Corner {
  float x = 0, y = 0, w = 1;
  float u = 0, v = 0;
};

using Polygon = std::vector<Corner>;

struct HalfPlane {
  float a = 0, b = 0, c = 0;

  /// What lies to the right of someone who stands on `point` and looks along `direction`, with y down.
  static HalfPlane RightOf(Vec2 point, Vec2 direction);
  /// Not negative inside.
  float Depth(const Corner& corner) const { return a * corner.x + b * corner.y + c * corner.w; }
};

/// Where some half-planes meet; none at all make the whole plane.
using ConvexRegion = std::vector<HalfPlane>;

/// Fewer than three corners are left if nothing is.
Polygon Cut(std::span<const Corner> polygon, std::span<const HalfPlane> region);

/// All that lies outside a convex outline, as wedges around its middle. These meet corner to corner, without cracks.
std::vector<ConvexRegion> RegionsAround(std::vector<Vec2> outline);

}  // namespace drawing
