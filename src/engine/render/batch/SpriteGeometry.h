// How a sprite's options divide its box.
#pragma once

#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/batch/Clipping.h"

namespace drawing {

/// A stretch of the box along one axis, and the fractions of the picture that it shows.
struct Strip {
  float from = 0, to = 0;
  float pictureFrom = 0, pictureTo = 1;
};

/// A sprite is drawn as one quad for each column and row.
struct StripGrid {
  /// Keeps its memory from sprite to sprite.
  void Divide(const Sprite& sprite, const Rect& box, const SpriteOptions& options);

  std::vector<Strip> columns;
  std::vector<Strip> rows;
};

/// The parts of the box that a fill shows.
std::vector<ConvexRegion> FilledRegions(const Fill& fill, const Rect& box);

}  // namespace drawing
