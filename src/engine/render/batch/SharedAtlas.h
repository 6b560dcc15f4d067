// The one texture that holds the small pictures, glyphs and shapes in use. It is filled as they are first drawn, and
// emptied when it is full, so neither draw calls nor memory depend on how much art there is or how it is filed.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace drawing {

class GraphicsDevice;

class SharedAtlas {
 public:
  static constexpr int kLargestPicture = 512;
  /// Not a power of two, which would put a picture's rows into the same cache sets on a software driver.
  static constexpr Vec2i kSize{4032, 3072};

  SharedAtlas() { Clear(); }

  static bool Accepts(const Texture& texture);
  /// How often to halve a picture that is shown at so many pixels per texel, so that it does not shimmer.
  static int HalvingsFor(float pixelsPerTexel);

  /// Where the picture is, in fractions of the atlas; nothing if there is no room. With a device, its pixels are there,
  /// or, for a picture that can be fetched ahead, will be there after the next Upload.
  std::optional<Rect> Place(Texture& texture, int halvings, GraphicsDevice* device);
  /// The picture halved so often, with its edge repeated around it, as it is written into the atlas.
  static Image Framed(Image image, int halvings);

  /// The pictures placed since the last Upload that wait for their pixels, to be read ahead.
  std::vector<Texture::Reading> Awaited() const;
  /// Writes their pixels; call it before drawing from the atlas. Fetch them ahead first to read them side by side.
  void Upload(GraphicsDevice& device);
  void Clear();
  /// Changes whenever the atlas is emptied, and with it what its places hold.
  int Filling() const { return filling; }

 private:
  /// Shelves stand in several columns, or one picture of each height would fill the atlas.
  static constexpr int kColumns = 3;
  static constexpr int kShelfWidth = kSize.x / kColumns;

  /// A row of pictures of about the same height.
  struct Shelf {
    Vec2i corner;
    int height = 0, used = 0;
  };

  struct Awaiting {
    std::shared_ptr<Texture> texture;
    int halvings;
    Vec2i corner;
  };

  static void Write(const Texture& texture, int halvings, Vec2i corner, GraphicsDevice& device);
  std::optional<Vec2i> Allocate(Vec2i size);
  Shelf* AddShelf(int height);
  Shelf* FindShelf(Vec2i size, int tallest);

  int filling = 0;
  std::vector<Shelf> shelves;
  std::vector<Awaiting> awaited;
  std::array<int, kColumns> columnHeights{};
};

}  // namespace drawing
