/*
 * Builds, joins, applies and measures maps from a plane to pixels. Products carry the w row along
 * undivided, and the division by w happens when a point is applied, so w must not be 0 there.
 */
#include "engine/render/Placement.h"

// As y points down, 90 degrees takes (1, 0) to (0, 1), from right to down.
Placement Placement::Turn(float degrees) {
  const float sine = std::sin(degrees * kDegToRad), cosine = std::cos(degrees * kDegToRad);
  return {.xx = cosine, .xy = -sine, .yx = sine, .yy = cosine};
}

Placement Placement::FromClipSpace(const float* m, Vec2 targetSize) {
  // z is 0 on the plane, so the third column drops out, and the third row, the depth, is not
  // needed.
  const Placement toClipSpace{m[0], m[4], m[12], m[1], m[5], m[13], m[3], m[7], m[15]};
  const Vec2 half = targetSize / 2.0f;
  // Spreads -1..1 over the target and turns y over: at height 1280, y = 1 lands on -640 + 640 = 0,
  // the top.
  return Placement{.xx = half.x, .x0 = half.x, .yy = -half.y, .y0 = half.y} * toClipSpace;
}

Placement Placement::operator*(const Placement& in) const {
  return {
      xx * in.xx + xy * in.yx + x0 * in.wx, xx * in.xy + xy * in.yy + x0 * in.wy, xx * in.x0 + xy * in.y0 + x0 * in.w0,
      yx * in.xx + yy * in.yx + y0 * in.wx, yx * in.xy + yy * in.yy + y0 * in.wy, yx * in.x0 + yy * in.y0 + y0 * in.w0,
      wx * in.xx + wy * in.yx + w0 * in.wx, wx * in.xy + wy * in.yy + w0 * in.wy, wx * in.x0 + wy * in.y0 + w0 * in.w0,
  };
}

Vec2 Placement::Apply(Vec2 point) const {
  const float w = wx * point.x + wy * point.y + w0;
  return {(xx * point.x + xy * point.y + x0) / w, (yx * point.x + yy * point.y + y0) / w};
}

Rect Placement::Bounds(const Rect& box) const {
  Vec2 low = Apply(box.Min()), high = low;
  // Four corners are enough while w keeps one sign over the box, as its edges then stay straight.
  for (const Vec2& corner : {box.Max(), Vec2(box.x, box.Max().y), Vec2(box.Max().x, box.y)}) {
    const Vec2 placed = Apply(corner);
    low = glm::min(low, placed);
    high = glm::max(high, placed);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The quotient rule gives the two derivatives of Apply, divided by w at the end. Scale({2, 3}) has
// lengths 2 and 3, so the result is 3.
float Placement::Magnification(Vec2 point) const {
  const Vec2 placed = Apply(point);
  const Vec2 alongX(xx - placed.x * wx, yx - placed.y * wx);
  const Vec2 alongY(xy - placed.x * wy, yy - placed.y * wy);
  return std::sqrt(std::max(SqrLength(alongX), SqrLength(alongY))) / std::abs(wx * point.x + wy * point.y + w0);
}
