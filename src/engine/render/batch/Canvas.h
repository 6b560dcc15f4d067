// One target while it is drawn: its clips, its holes, and the triangles that are left of what was drawn.
#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/batch/DrawList.h"

namespace drawing {

struct Canvas {
  struct Hole {
    Rect bounds;
    std::vector<ConvexRegion> surroundings;
  };

  Canvas(std::shared_ptr<Texture> texture, Vec2 size, const Viewport& viewport);

  /// Adds what the clips and holes leave of a polygon in the target's pixels.
  void Add(DrawList& list, const DrawState& state, std::span<const Corner> polygon, const Tone& tone) const;
  /// Whether a placed box would be drawn on every pixel of the target.
  bool IsCoveredBy(const Placement& at, const Rect& box) const;
  float PixelDensity() const { return viewport.width / size.x; }

  std::shared_ptr<Texture> texture;  // Null for the window.
  Vec2 size;
  Viewport viewport;
  std::vector<Rect> clips;  // The whole target first; each lies inside the one before it.
  std::vector<Hole> holes;

 private:
  void AddAroundHoles(DrawList& list, const DrawState& state, std::span<const Corner> polygon, const Tone& tone,
                      std::span<const Hole> remaining) const;
};

}  // namespace drawing
