/*
 * Breaks boxes into lines, adds up the room the lines use, then walks them again to hand out
 * corners, in the order of the given sizes. Spare room shifts the lines by the alignment; a lack
 * of room shifts nothing.
 */
#include "toolkit/Flow.h"

namespace ui {
namespace {

/// Boxes that stand side by side. A column has one to a line, a row only one line.
struct Line {
  size_t first = 0;
  size_t count = 0;
  Vec2 size{0, 0};
};

std::vector<Line> BreakLines(const Flow& flow, std::span<const Vec2> sizes, float width) {
  constexpr float kTolerance = 0.5f;
  const auto isFull = [&](const Line& line, Vec2 next) {
    if (flow.kind != Flow::Kind::Grid) return flow.kind != Flow::Kind::Row;
    if (flow.columns > 0) return line.count == static_cast<size_t>(flow.columns);
    // The tolerance keeps rounding from breaking a line: at width 100 and gap 10, two boxes of
    // 45.2 need 100.4 and still fit.
    return line.size.x + flow.gap.x + next.x > width + kTolerance;
  };
  std::vector<Line> lines;
  for (size_t i = 0; i < sizes.size(); ++i) {
    // Starting at minus one gap cancels the gap added with the first box. A box too wide for any
    // line still gets one of its own.
    if (lines.empty() || isFull(lines.back(), sizes[i])) lines.push_back({.first = i, .size = {-flow.gap.x, 0}});
    Line& line = lines.back();
    ++line.count;
    line.size = {line.size.x + flow.gap.x + sizes[i].x, std::max(line.size.y, sizes[i].y)};
  }
  return lines;
}

}  // namespace

Flow::Result Flow::Place(std::span<const Vec2> sizes, Vec2 room) const {
  room -= 2.f * margin;
  const std::vector<Line> lines = BreakLines(*this, sizes, room.x);
  Vec2 used{0, lines.empty() ? 0 : -gap.y};
  for (const Line& line : lines) used = {std::max(used.x, line.size.x), used.y + gap.y + line.size.y};

  Result result{.extent = used + 2.f * margin};
  result.corners.reserve(sizes.size());
  float y = margin.y + std::max(room.y - used.y, 0.f) * alignment.y;
  for (const Line& line : lines) {
    // Taking the widest line's width for every line gives all of them the same left edge.
    const float width = kind == Kind::Grid && !alignsLastLine ? used.x : line.size.x;
    float x = margin.x + std::max(room.x - width, 0.f) * alignment.x;
    for (const Vec2& size : sizes.subspan(line.first, line.count)) {
      result.corners.emplace_back(x, y + (line.size.y - size.y) * alignment.y);
      x += size.x + gap.x;
    }
    y += line.size.y + gap.y;
  }
  return result;
}

}  // namespace ui
