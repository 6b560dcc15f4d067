// What was drawn into a frame's picture last time, so that the next frame rasterises only where it differs. On a
// software driver the shading of pixels is most of a frame, and a screen at rest changes in few places.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/batch/DrawList.h"

class Texture;

namespace drawing {

class RetainedFrame {
 public:
  /// What the last frame must share with this one for any of its pixels to be kept.
  struct Setting {
    std::shared_ptr<Texture> target;
    Vec2 size;
    Viewport viewport;
    Pixel background;
    int atlasFilling = 0;
    bool operator==(const Setting& other) const;
  };

  /// The parts of the target to rasterise again for `list`: all of it if nothing can be kept. Remembers the list.
  std::vector<Viewport> Changed(const Setting& setting, const DrawList& list);
  /// The polygons of the list that Changed was last given that may touch `part`, in their order and runs.
  DrawList Within(const DrawList& list, const Viewport& part) const;
  /// The next frame is drawn whole.
  void Forget();

 private:
  /// A polygon of the list, as far as its pixels are concerned.
  struct Shape {
    std::uint64_t key;  // Equal for polygons that would colour the same pixels alike.
    Viewport bounds;    // The pixels it may touch.
    bool changes;       // Its texture's pixels may differ from one frame to the next.
  };

  std::vector<Shape> ShapesOf(const Setting& setting, const DrawList& list) const;
  static std::vector<Viewport> Matched(const std::vector<Shape>& before, const std::vector<Shape>& now,
                                       const Viewport& whole);

  std::optional<Setting> last;
  std::vector<Shape> shapes;
  std::vector<std::shared_ptr<Texture>> textures;  // Kept alive, so that no other texture takes one's address.
};

}  // namespace drawing
