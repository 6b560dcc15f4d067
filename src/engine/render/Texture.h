// Something to draw from or into. A texture knows its size at once, but fetches its pixels only when a frame is
// really rasterised, so making one needs no graphics context.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/render/Image.h"

class Texture {
 public:
  using Painter = std::function<Image()>;

  /// A picture that never changes. `paint` is called whenever the graphics card needs the pixels.
  static std::shared_ptr<Texture> Still(int width, int height, Painter paint, bool opaque = false);
  /// Transparent until it is drawn into (Batcher::PushTarget) or given pixels (Replace).
  static std::shared_ptr<Texture> Target(int width, int height);

  Texture(int width, int height, Painter paint, bool opaque);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsOpaque() const { return opaque; }

  /// Shows what `paint` returns from now on: an image of this texture's size.
  void Replace(Painter paint);

 private:
  friend class SharedAtlas;
  friend class GraphicsDevice;

  /// Where a copy of the picture lies in the shared atlas.
  struct AtlasPlace {
    int filling = 0;  // The place is void once the atlas has been emptied and filled anew.
    int x = 0, y = 0;
    bool uploaded = false;
  };
  static constexpr int kAtlasSizes = 3;  // Full, half and quarter size.

  int width;
  int height;
  Painter paint;
  bool opaque;
  bool changes = false;

  std::array<AtlasPlace, kAtlasSizes> places;
  unsigned handle = 0;  // Its own texture on the graphics card, if it needs one.
  int context = 0;      // The graphics context that `handle` belongs to.
  bool stale = true;
};
