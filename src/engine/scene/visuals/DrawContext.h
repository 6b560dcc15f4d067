// What a visual needs to draw itself: where it stands before the camera, and how that lands on the target.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Placement.h"
#include "engine/scene/Transform.h"

class Batcher;
class Visual;

/// From a camera's space to pixels from the top left.
struct Lens {
  Transform worldToView;
  bool perspective = false;
  float zoom = 1;     // Pixels per unit; in perspective, at a distance of 1.
  Placement framing;  // From pixels around the view's centre to the target.

  bool IsInFront(Vec3 point) const;
  /// Pixels around the view's centre, y down.
  Vec2 Project(Vec3 point) const;
  /// For drawing on a transform's x/y plane, in its units but with y down.
  Placement Place(const Transform& plane) const;
};

struct DrawContext {
  Batcher& batcher;
  const Lens& lens;
  const Transform& transform;  // From the node's space to the camera's.
  float unitsPerPixel;
  Color tint;
  float grey;

  /// For drawing on the node's plane in pixels of art, y down.
  Placement InPixels() const { return lens.Place(transform) * Placement::Scale(Vec2(unitsPerPixel)); }
  Paint PaintOf(const Visual& visual) const;
};

/// The box of that size whose pivot lies on the origin.
inline Rect BoxAround(Vec2 pivot, Vec2 size) { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
