// Something to draw from or into. A texture knows its size at once, but fetches its pixels only when a frame is
// really rasterised, so making one needs no graphics context.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <latch>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Image.h"

namespace drawing {
class SharedAtlas;
}

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  using Painter = std::function<Image()>;
  /// Gives the pixels on any thread, and logs nothing: a failure is left to the painter, which reports it.
  using Fetcher = std::function<std::optional<Image>()>;

  /// A picture that never changes. `paint` is called whenever the graphics card needs the pixels.
  static std::shared_ptr<Texture> Still(int width, int height, Painter paint, bool opaque = false);
  /// One whose pixels FetchAhead can read on other threads, such as a picture from a file.
  static std::shared_ptr<Texture> Still(int width, int height, Painter paint, bool opaque, Fetcher fetch);
  /// Transparent until it is drawn into (Batcher::PushTarget) or given pixels (Replace).
  static std::shared_ptr<Texture> Target(int width, int height);

  Texture(int width, int height, Painter paint, bool opaque);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsOpaque() const { return opaque; }
  bool IsStill() const { return still; }

  /// Shows what `paint` returns from now on; without a painter, nothing.
  void Replace(Painter paint);
  /// Goes up with every Replace.
  int Version() const { return version; }
  /// Transparent if the painter gives no image of the texture's size.
  Image Pixels() const;

  bool FetchesAhead() const { return static_cast<bool>(fetch); }

  /// A picture to read ahead, and, for one that goes into the atlas, how often it is halved there.
  struct Reading {
    std::shared_ptr<Texture> texture;
    std::optional<int> atlasHalvings;
  };

  /// Pictures being read on threads of their own, the biggest first, while the caller goes on; those for the atlas are
  /// halved and framed there too. Each one's Pixels() waits for it alone. Going away, it waits for them all.
  class Fetching {
   public:
    explicit Fetching(std::vector<Reading> readings);
    Fetching(const Fetching&) = delete;
    Fetching& operator=(const Fetching&) = delete;
    ~Fetching() { done.wait(); }  // The helpers are done with it first, and only then are the textures let go.

   private:
    void FetchRest();

    std::vector<Reading> readings;
    std::atomic<size_t> next = 0;
    std::latch done;  // Counts the helpers down.
  };
  /// Starts reading the pixels of those that can be fetched and have not been, for their next Pixels() or TakeFramed().
  static std::unique_ptr<Fetching> FetchAhead(std::vector<Reading> readings);
  /// The picture halved so often and framed for the atlas, if a reading ahead made it so.
  std::optional<Image> TakeFramed(int halvings) const;

 private:
  friend class drawing::SharedAtlas;

  /// Where a copy of the picture lies in the shared atlas.
  struct AtlasPlace {
    int filling = 0;  // The place is void once the atlas has been emptied and filled anew.
    int x = 0, y = 0;
    bool uploaded = false;
  };

  /// Waits for a reading on another thread, if one is under way.
  void AwaitFetch() const;

  int width;
  int height;
  Painter paint;
  Fetcher fetch;
  // Written by a helper of Fetching while `fetching` is set.
  mutable std::optional<Image> fetched, framed;
  int framedHalvings = 0;
  std::atomic<bool> fetching = false;
  bool opaque;
  bool still;
  int version = 0;
  std::array<AtlasPlace, 3> places;  // At full, half and quarter size.
};
