/*
 * Trims each polygon to what its target still shows before it joins the draw list. Add compares it
 * with the innermost clip, which lies within all outer ones, and cuts it only where it may stick
 * out. AddAroundHoles then splits the rest around one hole after another.
 */
#include "engine/render/batch/Canvas.h"

namespace drawing {

namespace {

enum class Overlap { None, Partial, Whole };

std::array<HalfPlane, 4> SidesOf(const Rect& box) {
  return {{{1, 0, -box.x}, {-1, 0, box.x + box.width}, {0, 1, -box.y}, {0, -1, box.y + box.height}}};
}

/// How much of the polygon lies in the box. Partial also stands for a near miss.
Overlap OverlapOf(std::span<const Corner> polygon, const Rect& box) {
  const float right = box.x + box.width, bottom = box.y + box.height;
  unsigned someBeyond = 0, allBeyond = 0b1111;
  for (const Corner& corner : polygon) {
    const unsigned beyond = (corner.x < box.x * corner.w) | (corner.x > right * corner.w) << 1 |
                            (corner.y < box.y * corner.w) << 2 | (corner.y > bottom * corner.w) << 3;
    someBeyond |= beyond;
    allBeyond &= beyond;
  }
  // Only corners that all lie beyond one same side prove a miss. A polygon that passes a corner of
  // the box diagonally can come out Partial, and the cut then leaves nothing of it.
  return allBeyond ? Overlap::None : someBeyond ? Overlap::Partial : Overlap::Whole;
}

}  // namespace

Canvas::Canvas(std::shared_ptr<Texture> texture, Vec2 size, const Viewport& viewport)
    : texture(std::move(texture)), size(size), viewport(viewport), clips{Rect{0, 0, size.x, size.y}} {}

void Canvas::Add(DrawList& list, const DrawState& state, std::span<const Corner> polygon, const Tone& tone) const {
  const Rect& clip = clips.back();
  const Overlap overlap = clip.IsEmpty() ? Overlap::None : OverlapOf(polygon, clip);
  if (overlap == Overlap::Whole) AddAroundHoles(list, state, polygon, tone, holes);
  if (overlap == Overlap::Partial) AddAroundHoles(list, state, Cut(polygon, SidesOf(clip)), tone, holes);
}

void Canvas::AddAroundHoles(DrawList& list, const DrawState& state, std::span<const Corner> polygon, const Tone& tone,
                            std::span<const Hole> remaining) const {
  if (remaining.empty()) return list.Add(state, polygon, tone);

  const Hole& hole = remaining.front();
  if (OverlapOf(polygon, hole.bounds) == Overlap::None) {
    return AddAroundHoles(list, state, polygon, tone, remaining.subspan(1));
  }
  // Wedges share no more than their borders, so a blended polygon is not laid over itself. Each
  // piece still has to pass the remaining holes.
  for (const ConvexRegion& wedge : hole.surroundings) {
    AddAroundHoles(list, state, Cut(polygon, wedge), tone, remaining.subspan(1));
  }
}

bool Canvas::IsCoveredBy(const Placement& at, const Rect& box) const {
  const bool upright = at.xy == 0 && at.yx == 0 && at.wx == 0 && at.wy == 0;
  if (!upright || !holes.empty()) return false;
  const Rect drawn = at.Bounds(box).Intersection(clips.back());
  constexpr float kSlack = 0.01f;
  // The clip keeps the drawn box inside the target, so comparing sizes is enough: at a width of
  // 100, anything above 99.99 counts as full.
  return drawn.width > size.x - kSlack && drawn.height > size.y - kSlack;
}

}  // namespace drawing
