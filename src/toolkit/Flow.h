// Places boxes in a row, a column or a grid: the arithmetic behind groups and lists.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace ui {

struct Flow {
  enum class Kind { None, Row, Column, Grid };

  Kind kind = Kind::None;
  int columns = 0;  // Of a grid; 0 for as many as fit.
  Vec2 gap{0, 0};
  Vec2 margin{0, 0};
  Vec2 alignment{0, 0};         // In spare room: 0 is left or top, 1 right or bottom.
  bool alignsLastLine = false;  // A grid's short last line: aligned by itself, or under the columns above it.

  struct Result {
    std::vector<Vec2> corners;
    Vec2 extent;  // With the margins.
  };
  /// Boxes that need more than the room start at its top left.
  Result Place(std::span<const Vec2> sizes, Vec2 room) const;
};

}  // namespace ui
