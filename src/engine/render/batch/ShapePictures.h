// Plain shapes are drawn as sprites of white discs and rings, which gives them smooth edges and keeps them in the
// batch.
#pragma once

#include <map>
#include <vector>

#include "engine/render/Batcher.h"

namespace drawing {

class ShapePictures {
 public:
  /// Stretched over a box of that size, it is the shape's area (a line width of 0) or its line.
  Sprite For(const Shape& shape, Vec2 size, float lineWidth);

 private:
  std::map<std::pair<int, int>, std::shared_ptr<Texture>> textures;  // By radius and line width, in texels.
};

/// The shape's edge as a convex polygon.
std::vector<Vec2> OutlineOf(const Shape& shape, const Rect& box);

}  // namespace drawing
