/*
 * Trims convex polygons against half-planes, and turns a convex outline into regions that such a
 * trim can use. Cut applies the planes one after another, each to what the last one left.
 * RegionsAround builds one wedge per edge, so cutting a polygon by each wedge in turn yields its
 * pieces outside the outline.
 */
#include "engine/render/batch/Clipping.h"

#include <numeric>

namespace drawing {

namespace {

Corner Between(const Corner& from, const Corner& to, float t) {
  const auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(from.x, to.x), mix(from.y, to.y), mix(from.w, to.w), mix(from.u, to.u), mix(from.v, to.v)};
}

void KeepInside(const Polygon& polygon, const HalfPlane& plane, Polygon& kept) {
  kept.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = plane.Depth(from), toDepth = plane.Depth(to);
    if (fromDepth >= 0) kept.push_back(from);
    // The depths lie on different sides of zero, so the divisor is never 0. Depths of 3 and -1
    // give t = 3 / 4, three quarters of the way.
    if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
}

/// Positive for an outline that runs clockwise on the screen.
float DoubledArea(const std::vector<Vec2>& outline) {
  float area = 0;
  for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
    const Vec2 from = outline[i] - outline[0], to = outline[i + 1] - outline[0];
    area += from.x * to.y - to.x * from.y;
  }
  return area;
}

}  // namespace

// Looking up from (5, 0), along (0, -1), gives {1, 0, -5}: the depth is x - 5, which is positive
// to the right.
HalfPlane HalfPlane::RightOf(Vec2 point, Vec2 direction) {
  return {-direction.y, direction.x, direction.y * point.x - direction.x * point.y};
}

Polygon Cut(std::span<const Corner> polygon, std::span<const HalfPlane> region) {
  Polygon rest(polygon.begin(), polygon.end()), kept;
  // A convex polygon gains at most one corner per plane, so neither the cuts nor the swaps outgrow
  // this.
  kept.reserve(rest.size() + region.size());
  for (const HalfPlane& plane : region) {
    KeepInside(rest, plane, kept);
    rest.swap(kept);
  }
  return rest;
}

std::vector<ConvexRegion> RegionsAround(std::vector<Vec2> outline) {
  constexpr float kShortestEdge = 0.01f;
  outline.erase(
      std::unique(outline.begin(), outline.end(), [](Vec2 a, Vec2 b) { return Distance(a, b) < kShortestEdge; }),
      outline.end());
  if (outline.size() > 1 && Distance(outline.front(), outline.back()) < kShortestEdge) outline.pop_back();

  const float area = DoubledArea(outline);
  // Written as a negation so that a NaN area ends here too. The one region returned has no planes,
  // so Cut leaves polygons whole, as if there were no hole.
  if (!(std::abs(area) > 0)) return {ConvexRegion()};
  if (area < 0) std::ranges::reverse(outline);

  const Vec2 middle = std::accumulate(outline.begin(), outline.end(), Vec2()) / static_cast<float>(outline.size());
  std::vector<ConvexRegion> wedges;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
    // Two planes follow the rays from the middle through the edge's ends, and the third keeps what
    // lies beyond the edge. All three rely on the clockwise order set above.
    wedges.push_back({HalfPlane::RightOf(middle, from - middle), HalfPlane::RightOf(middle, middle - to),
                      HalfPlane::RightOf(to, from - to)});
  }
  return wedges;
}

}  // namespace drawing
