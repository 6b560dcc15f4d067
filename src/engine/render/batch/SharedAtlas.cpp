/*
 * Packs pictures into shelves of one big texture, each inside a frame one texel wide. Place finds
 * room once per filling and stores it in the texture object, so later calls only work out the
 * rectangle again. Pixels are written at once or queued in `awaited`, which Upload empties before
 * anything is drawn from the atlas. Clear takes a new filling number, which voids the stored
 * places without visiting the textures.
 */
#include "engine/render/batch/SharedAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/render/device/GraphicsDevice.h"

namespace drawing {

namespace {

/// Repeats the edge of the picture inside `framed` once all around it, so that filtering never reaches a neighbour.
void RepeatEdges(Image& framed) {
  // The sides go first, so that copying the full rows below also fills the four corners.
  for (int y = 1; y < framed.height - 1; ++y) {
    framed.At(0, y) = framed.At(1, y);
    framed.At(framed.width - 1, y) = framed.At(framed.width - 2, y);
  }
  std::copy_n(&framed.At(0, 1), framed.width, &framed.At(0, 0));
  std::copy_n(&framed.At(0, framed.height - 2), framed.width, &framed.At(0, framed.height - 1));
}

// Rounding up lets pictures of similar height share a shelf: 20 becomes 24, and 70 becomes 96.
int ShelfHeightFor(int height) {
  const int step = height <= 64 ? 8 : 32;
  return (height + step - 1) / step * step;
}

}  // namespace

// The last halving writes into the frame itself.
Image SharedAtlas::Framed(Image image, int halvings) {
  // Runs one time fewer than `halvings`; for 2 it halves once here and once in HalveInto.
  for (int i = 1; i < halvings; ++i) image = image.Halved();
  const int divisor = halvings > 0 ? 2 : 1;
  // Odd sizes round up: a width of 5 halved once gives (5 + 1) / 2 + 2 = 5, three texels and the
  // frame.
  Image framed((image.width + divisor - 1) / divisor + 2, (image.height + divisor - 1) / divisor + 2);
  if (halvings > 0) {
    image.HalveInto(framed, 1, 1);
  } else {
    for (int y = 0; y < image.height; ++y) std::copy_n(&image.At(0, y), image.width, &framed.At(1, y + 1));
  }
  RepeatEdges(framed);
  return framed;
}

bool SharedAtlas::Accepts(const Texture& texture) {
  return texture.IsStill() && std::max(texture.Width(), texture.Height()) <= kLargestPicture;
}

int SharedAtlas::HalvingsFor(float pixelsPerTexel) {
  // At 0.3 pixels per texel one halving brings it to 0.6; at 0.2 two bring it to 0.8. Two is the
  // most, however small it is shown.
  return pixelsPerTexel < 0.25f ? 2 : pixelsPerTexel < 0.5f ? 1 : 0;
}

std::optional<Rect> SharedAtlas::Place(Texture& texture, int halvings, GraphicsDevice* device) {
  const int divisor = 1 << halvings;
  const Vec2i size((texture.Width() + divisor - 1) / divisor, (texture.Height() + divisor - 1) / divisor);

  Texture::AtlasPlace& place = texture.places.at(halvings);
  // A place from an earlier filling may belong to another picture by now, so new room is needed.
  if (place.filling != filling) {
    const std::optional<Vec2i> room = Allocate(size + 2);
    if (!room) return std::nullopt;
    place = {.filling = filling, .x = room->x, .y = room->y};
  }
  // Without a device the place is only reserved and `uploaded` is left alone, so a later call with
  // one still delivers the pixels.
  if (device && !std::exchange(place.uploaded, true)) {
    if (texture.FetchesAhead()) {
      awaited.push_back({texture.shared_from_this(), halvings, {place.x, place.y}});
    } else {
      Write(texture, halvings, {place.x, place.y}, *device);
    }
  }
  constexpr float kTexelWidth = 1.0f / kSize.x, kTexelHeight = 1.0f / kSize.y;
  // The added 1 steps over the frame, which is not part of the picture shown.
  return Rect{(place.x + 1) * kTexelWidth, (place.y + 1) * kTexelHeight, size.x * kTexelWidth, size.y * kTexelHeight};
}

std::vector<Texture::Reading> SharedAtlas::Awaited() const {
  std::vector<Texture::Reading> readings;
  for (const Awaiting& picture : awaited) readings.push_back({picture.texture, picture.halvings});
  return readings;
}

void SharedAtlas::Upload(GraphicsDevice& device) {
  for (const Awaiting& picture : std::exchange(awaited, {})) {
    Write(*picture.texture, picture.halvings, picture.corner, device);
  }
}

void SharedAtlas::Write(const Texture& texture, int halvings, Vec2i corner, GraphicsDevice& device) {
  // Uses the framed picture if one is ready, and otherwise halves and frames the pixels here.
  std::optional<Image> framed = texture.TakeFramed(halvings);
  device.WriteAtlas(corner, framed ? *framed : Framed(texture.Pixels(), halvings));
}

void SharedAtlas::Clear() {
  awaited.clear();          // Their places are void with the filling.
  static int fillings = 0;  // Counted over all atlases, since textures outlive them.
  filling = ++fillings;
  shelves.clear();
  columnHeights = {};
}

std::optional<Vec2i> SharedAtlas::Allocate(Vec2i size) {
  const int height = ShelfHeightFor(size.y);
  // A shelf of fitting height comes first, then a new one, and a taller one only when no column
  // has room. A height of 20 thus looks for shelves of 20 to 24, opens one of 24, and wastes space
  // on a higher one last.
  Shelf* shelf = FindShelf(size, height);
  if (!shelf) shelf = AddShelf(height);
  if (!shelf) shelf = FindShelf(size, kSize.y);
  if (!shelf) return std::nullopt;
  return shelf->corner + Vec2i(std::exchange(shelf->used, shelf->used + size.x), 0);
}

SharedAtlas::Shelf* SharedAtlas::AddShelf(int height) {
  for (int column = 0; column < kColumns; ++column) {
    int& top = columnHeights[column];
    if (top + height > kSize.y) continue;
    shelves.push_back({{column * kShelfWidth, top}, height});
    top += height;
    // The pointer holds only until the next shelf is added, since the vector may move.
    return &shelves.back();
  }
  return nullptr;
}

SharedAtlas::Shelf* SharedAtlas::FindShelf(Vec2i size, int tallest) {
  for (Shelf& shelf : shelves) {
    if (shelf.height >= size.y && shelf.height <= tallest && shelf.used + size.x <= kShelfWidth) return &shelf;
  }
  return nullptr;
}

}  // namespace drawing
