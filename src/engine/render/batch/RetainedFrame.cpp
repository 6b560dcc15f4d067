#include "engine/render/batch/RetainedFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace drawing {

namespace {

/// Changed pixels are gathered in tiles, and the tiles in bands, each rasterised as one rectangle: every rectangle
/// costs a pass over all the triangles.
constexpr int kTile = 32;
constexpr int kTilesABand = 2;
constexpr int kWideGap = 3;  // In tiles.
constexpr size_t kMostParts = 24;
/// A polygon that moved more than this far down the list counts as changed, so that one repeated polygon cannot
/// mark a long stretch of the last frame as gone.
constexpr std::ptrdiff_t kLookAhead = 256;
/// From this share of the target up, one pass over all of it is cheaper.
constexpr float kMostlyChanged = 0.6f;

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t word) {
  hash ^= word + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  return hash * 0xff51afd7ed558ccdULL;
}

std::uint64_t KeyOf(const DrawState& state) {
  std::uint64_t key = Mixed(0, reinterpret_cast<std::uintptr_t>(state.texture.get()));
  return Mixed(key, static_cast<std::uint64_t>(state.shader) << 2 | state.blends << 1 | state.repeats);
}

std::uint64_t KeyOf(std::uint64_t key, std::span<const Vertex> vertices) {
  static_assert(sizeof(Vertex) % sizeof(std::uint64_t) == 0 && std::has_unique_object_representations_v<Tone>);
  for (const Vertex& vertex : vertices) {
    std::uint64_t words[sizeof(Vertex) / sizeof(std::uint64_t)];
    std::memcpy(words, &vertex, sizeof words);
    for (const std::uint64_t word : words) key = Mixed(key, word);
  }
  return key;
}

Viewport Whole(const RetainedFrame::Setting& setting) {
  return {0, 0, setting.viewport.width, setting.viewport.height};
}

/// The target's pixels that a polygon may touch, with a pixel to spare all round.
Viewport BoundsOf(std::span<const Vertex> vertices, const RetainedFrame::Setting& setting) {
  const Vec2 scale(setting.viewport.width / setting.size.x, setting.viewport.height / setting.size.y);
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vertex& vertex : vertices) {
    const Corner& corner = vertex.corner;
    if (!(corner.w > 0)) return Whole(setting);
    const Vec2 pixel = Vec2(corner.x, corner.y) / corner.w * scale;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) || !std::isfinite(high.y))
    return Whole(setting);
  const Viewport whole = Whole(setting);
  const int left = std::clamp(FloorToInt(low.x) - 1, 0, whole.width),
            top = std::clamp(FloorToInt(low.y) - 1, 0, whole.height);
  const int right = std::clamp(CeilToInt(high.x) + 1, 0, whole.width);
  const int bottom = std::clamp(CeilToInt(high.y) + 1, 0, whole.height);
  return {left, top, right - left, bottom - top};
}

/// Which tiles of the target hold changed pixels.
class TileMap {
 public:
  explicit TileMap(const Viewport& whole)
      : whole(whole),
        columns((whole.width + kTile - 1) / kTile),
        rows((whole.height + kTile - 1) / kTile),
        changed(static_cast<size_t>(columns) * rows) {}

  void Mark(const Viewport& bounds) {
    if (bounds.width <= 0 || bounds.height <= 0) return;
    const int lastColumn = (bounds.x + bounds.width - 1) / kTile, lastRow = (bounds.y + bounds.height - 1) / kTile;
    for (int row = bounds.y / kTile; row <= lastRow; ++row)
      std::fill(&changed[row * columns + bounds.x / kTile], &changed[row * columns + lastColumn] + 1, true);
  }

  /// Around the changed tiles of each band, one rectangle for each stretch of them that a wide gap parts.
  std::vector<Viewport> Rectangles() const {
    std::vector<Viewport> rectangles;
    long area = 0;
    for (int band = 0; band < rows; band += kTilesABand) {
      const int bandEnd = std::min(rows, band + kTilesABand);
      const auto changedColumn = [&](int column) {
        for (int row = band; row < bandEnd; ++row)
          if (changed[row * columns + column]) return true;
        return false;
      };
      for (int column = 0; column < columns;) {
        if (!changedColumn(column)) {
          ++column;
          continue;
        }
        int end = column + 1;  // Past the stretch's last changed column.
        for (int gap = 0; end + gap < columns && gap < kWideGap;) {
          if (changedColumn(end + gap)) {
            end += gap + 1;
            gap = 0;
          } else {
            ++gap;
          }
        }
        const Viewport part{column * kTile, band * kTile, std::min(end * kTile, whole.width) - column * kTile,
                            std::min(bandEnd * kTile, whole.height) - band * kTile};
        rectangles.push_back(part);
        area += static_cast<long>(part.width) * part.height;
        column = end;
      }
    }
    if (rectangles.size() > kMostParts || area > kMostlyChanged * whole.width * whole.height) return {whole};
    return rectangles;
  }

 private:
  Viewport whole;
  int columns, rows;
  std::vector<char> changed;
};

}  // namespace

bool RetainedFrame::Setting::operator==(const Setting& other) const {
  return target == other.target && size == other.size && viewport.x == other.viewport.x &&
         viewport.y == other.viewport.y && viewport.width == other.viewport.width &&
         viewport.height == other.viewport.height && background == other.background &&
         atlasFilling == other.atlasFilling;
}

std::vector<Viewport> RetainedFrame::Changed(const Setting& setting, const DrawList& list) {
  std::vector<Shape> now = ShapesOf(setting, list);
  const bool keeps = last && *last == setting;
  std::vector<Viewport> changed = keeps ? Matched(shapes, now, Whole(setting)) : std::vector{Whole(setting)};
  last = setting;
  shapes = std::move(now);
  textures.clear();
  for (const DrawList::Run& run : list.runs) textures.push_back(run.state.texture);
  return changed;
}

DrawList RetainedFrame::Within(const DrawList& list, const Viewport& part) const {
  const auto overlaps = [&](const Viewport& bounds) {
    return bounds.x < part.x + part.width && part.x < bounds.x + bounds.width && bounds.y < part.y + part.height &&
           part.y < bounds.y + bounds.height;
  };
  DrawList within;
  int lastRun = -1;
  for (size_t i = 0; i < list.polygons.size(); ++i) {
    if (!overlaps(shapes.at(i).bounds)) continue;
    const DrawList::Polygon& polygon = list.polygons[i];
    // A run keeps the state it was drawn with whole, its shader too, so that its pixels come out the same.
    if (std::exchange(lastRun, polygon.run) != polygon.run) within.runs.push_back({list.runs.at(polygon.run).state});
    const auto first = static_cast<std::uint32_t>(within.vertices.size());
    within.polygons.push_back({static_cast<int>(within.runs.size()) - 1, first, polygon.vertexCount});
    within.vertices.insert(within.vertices.end(), list.vertices.begin() + polygon.firstVertex,
                           list.vertices.begin() + polygon.firstVertex + polygon.vertexCount);
    for (std::uint32_t last = first + 2; last < within.vertices.size(); ++last) {
      within.indices.insert(within.indices.end(), {first, last - 1, last});
      within.runs.back().indexCount += 3;
    }
  }
  return within;
}

void RetainedFrame::Forget() {
  last.reset();
  shapes.clear();
  textures.clear();
}

std::vector<RetainedFrame::Shape> RetainedFrame::ShapesOf(const Setting& setting, const DrawList& list) const {
  std::vector<Shape> found;
  found.reserve(list.polygons.size());
  for (const DrawList::Polygon& polygon : list.polygons) {
    const DrawState& state = list.runs.at(polygon.run).state;
    const std::span<const Vertex> vertices(&list.vertices.at(polygon.firstVertex), polygon.vertexCount);
    const bool changes = state.key || (state.texture && !state.texture->IsStill());
    found.push_back({KeyOf(KeyOf(state), vertices), BoundsOf(vertices, setting), changes});
  }
  return found;
}

/// Pairs polygons of the two frames in order; the pixels of those left unpaired, and of those whose textures may have
/// changed, are drawn again. Every other pixel is covered by the same polygons in the same order as before.
std::vector<Viewport> RetainedFrame::Matched(const std::vector<Shape>& before, const std::vector<Shape>& now,
                                             const Viewport& whole) {
  std::unordered_map<std::uint64_t, std::vector<std::ptrdiff_t>> placesBefore;
  for (std::ptrdiff_t i = 0; i < std::ssize(before); ++i) placesBefore[before[i].key].push_back(i);

  TileMap tiles(whole);
  std::ptrdiff_t next = 0;  // The first polygon of the last frame that is not yet paired or given up.
  for (const Shape& shape : now) {
    const auto found = placesBefore.find(shape.key);
    std::ptrdiff_t pair = -1;
    if (!shape.changes && found != placesBefore.end()) {
      const auto place = std::ranges::lower_bound(found->second, next);
      if (place != found->second.end() && *place - next <= kLookAhead) pair = *place;
    }
    if (pair < 0) {
      tiles.Mark(shape.bounds);
      continue;
    }
    for (; next < pair; ++next) tiles.Mark(before[next].bounds);
    next = pair + 1;
  }
  for (; next < std::ssize(before); ++next) tiles.Mark(before[next].bounds);
  return tiles.Rectangles();
}

}  // namespace drawing
