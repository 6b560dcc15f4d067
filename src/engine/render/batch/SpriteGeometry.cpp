/*
 * Turns a sprite's options into geometry: strips along each axis, and convex regions for a partial
 * fill. Divide treats the two axes alike and independently, first cutting in distances from the
 * box's start and then moving the cuts into place, mirrored if flipped. FilledRegions works on the
 * whole box and knows nothing of the strips.
 */
#include "engine/render/batch/SpriteGeometry.h"

namespace drawing {

namespace {

constexpr int kMostTiles = 256;

struct Axis {
  float start, length;
  float naturalLength;
  float nearEdge, farEdge;
  bool flipped;
};

void AddTiles(const Axis& axis, std::vector<Strip>& strips) {
  // Tiles grow when the picture is tiny, which bounds the quads: a length of 1024 with a natural
  // length of 2 uses tiles of 4.
  const float tile = std::max(axis.naturalLength, axis.length / kMostTiles);
  for (float from = 0; from < axis.length; from += tile) {
    const float to = std::min(from + tile, axis.length);
    // The last tile is cut, not squeezed: a length of 100 with tiles of 40 ends in a strip from 80
    // to 100 that shows half the picture.
    strips.push_back({from, to, 0, (to - from) / tile});
  }
}

/// A box smaller than the two edges squeezes them.
void AddSlices(const Axis& axis, std::vector<Strip>& strips) {
  // Edges of 10 and 30 on a length of 20 give 0.5, so both cuts fall at 5 and the middle strip is
  // empty. The caller makes sure that the edges' sum is not zero.
  const float squeeze = std::min(1.0f, axis.length / (axis.nearEdge + axis.farEdge));
  const float nearCut = axis.nearEdge * squeeze;
  const float farCut = std::max(nearCut, axis.length - axis.farEdge * squeeze);
  const float pictureNear = axis.nearEdge / axis.naturalLength, pictureFar = 1 - axis.farEdge / axis.naturalLength;
  for (const Strip& strip : {Strip{0, nearCut, 0, pictureNear}, Strip{nearCut, farCut, pictureNear, pictureFar},
                             Strip{farCut, axis.length, pictureFar, 1}}) {
    if (strip.to > strip.from) strips.push_back(strip);
  }
}

void DivideAxis(const Axis& axis, const SpriteOptions& options, std::vector<Strip>& strips) {
  strips.clear();
  // Tiling wins if both options are set.
  if (options.tiled) {
    AddTiles(axis, strips);
  } else if (options.sliced && axis.nearEdge + axis.farEdge > 0) {
    AddSlices(axis, strips);
  } else {
    strips.push_back({0, axis.length});
  }
  for (Strip& strip : strips) {
    // Flipping swaps the ends but keeps the picture fractions, which mirrors it: at start 10 and
    // length 100, the strip 0 to 40 becomes 110 to 70.
    strip.from = axis.start + (axis.flipped ? axis.length - strip.from : strip.from);
    strip.to = axis.start + (axis.flipped ? axis.length - strip.to : strip.to);
  }
}

/// Half a turn is the most that one convex region holds.
std::vector<ConvexRegion> Sectors(const Fill& fill, float amount, const Rect& box) {
  // Turns count clockwise from straight up, as y grows downwards. Scaling by the box's size makes
  // an eighth of a turn point at a corner even if the box is not square.
  const auto direction = [&](float turns) {
    return Vec2(std::sin(2 * kPi * turns), -std::cos(2 * kPi * turns)) * box.Size();
  };
  const auto sector = [&](float from, float to) {
    return ConvexRegion{HalfPlane::RightOf(box.Center(), direction(from)),
                        HalfPlane::RightOf(box.Center(), -direction(to))};
  };
  // An origin counts as quarter turns. Anticlockwise fills start earlier by the amount: origin 1
  // with half a turn covers -0.25 to 0.25, split at 0.
  const float start = static_cast<int>(fill.origin) / 4.0f - (fill.clockwise ? 0 : amount);
  const float middle = start + amount / 2;
  return {sector(start, middle), sector(middle, start + amount)};
}

}  // namespace

void StripGrid::Divide(const Sprite& sprite, const Rect& box, const SpriteOptions& options) {
  DivideAxis({box.x, box.width, sprite.size.x, sprite.border.left, sprite.border.right, options.flipX}, options,
             columns);
  DivideAxis({box.y, box.height, sprite.size.y, sprite.border.top, sprite.border.bottom, options.flipY}, options, rows);
}

std::vector<ConvexRegion> FilledRegions(const Fill& fill, const Rect& box) {
  const float amount = Clamp01(fill.amount);
  // No region at all means that nothing shows, unlike the region without half planes at the end,
  // which leaves the box whole.
  if (amount == 0) return {};

  const Vec2 shown = box.Size() * amount;
  switch (fill.method) {
    case Fill::Method::Horizontal:
      // For a box from 0 to 100 filled by a quarter from the right, this is x - 75 >= 0.
      if (fill.origin == Fill::Origin::Right) return {{HalfPlane{1, 0, shown.x - box.Max().x}}};
      return {{HalfPlane{-1, 0, box.x + shown.x}}};
    case Fill::Method::Vertical:
      if (fill.origin == Fill::Origin::Bottom) return {{HalfPlane{0, 1, shown.y - box.Max().y}}};
      return {{HalfPlane{0, -1, box.y + shown.y}}};
    case Fill::Method::Radial: return Sectors(fill, amount, box);
    case Fill::Method::None: break;
  }
  return {ConvexRegion()};
}

}  // namespace drawing
