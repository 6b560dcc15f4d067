// Where a flat drawing lands: a map from its own plane (x right, y down) to the target's pixels (from the top left).
// It is a 3x3 matrix, so it covers a widget's move, turn and scale as well as a sprite seen in perspective.
#pragma once

#include "engine/core/Math.h"

struct Placement {
  /// (x, y) lands on ((xx x + xy y + x0) / w, (yx x + yy y + y0) / w), where w = wx x + wy y + w0.
  float xx = 1, xy = 0, x0 = 0;
  float yx = 0, yy = 1, y0 = 0;
  float wx = 0, wy = 0, w0 = 1;

  static Placement Move(Vec2 by) { return {.x0 = by.x, .y0 = by.y}; }
  static Placement Scale(Vec2 by) { return {.xx = by.x, .yy = by.y}; }
  /// Clockwise on the screen.
  static Placement Turn(float degrees);
  /// The plane z = 0 of a model, from its model-view-projection matrix (16 floats, column by column).
  /// The model's y points up, so follow this with Scale({1, -1}) to draw pictures upright.
  static Placement FromClipSpace(const float* modelViewProjection, Vec2 targetSize);

  /// `inner` is applied first.
  Placement operator*(const Placement& inner) const;
  Vec2 Apply(Vec2 point) const;
  /// The upright box around a placed rectangle.
  Rect Bounds(const Rect& box) const;
  /// Target pixels per unit around a point, along the axis that is stretched more.
  float Magnification(Vec2 point) const;
};
