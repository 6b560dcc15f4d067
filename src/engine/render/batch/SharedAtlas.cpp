#include "engine/render/batch/SharedAtlas.h"

#include "engine/render/Texture.h"
#include "engine/render/device/GraphicsDevice.h"

namespace drawing {

namespace {

/// With its edge repeated once all around, so that filtering never reaches a neighbour.
Image WithGutter(const Image& image) {
  Image framed(image.width + 2, image.height + 2);
  for (int y = 0; y < framed.height; ++y) {
    const Pixel* row = &image.At(0, Clamp(y - 1, 0, image.height - 1));
    std::copy_n(row, image.width, &framed.At(1, y));
    framed.At(0, y) = row[0];
    framed.At(framed.width - 1, y) = row[image.width - 1];
  }
  return framed;
}

int ShelfHeightFor(int height) {
  const int step = height <= 64 ? 8 : 32;
  return (height + step - 1) / step * step;
}

}  // namespace

bool SharedAtlas::Accepts(const Texture& texture) {
  return texture.IsStill() && std::max(texture.Width(), texture.Height()) <= kLargestPicture;
}

int SharedAtlas::HalvingsFor(float pixelsPerTexel) {
  return pixelsPerTexel < 0.25f ? 2 : pixelsPerTexel < 0.5f ? 1 : 0;
}

std::optional<Rect> SharedAtlas::Place(Texture& texture, int halvings, GraphicsDevice* device) {
  const int divisor = 1 << halvings;
  const Vec2i size((texture.Width() + divisor - 1) / divisor, (texture.Height() + divisor - 1) / divisor);

  Texture::AtlasPlace& place = texture.places.at(halvings);
  if (place.filling != filling) {
    const std::optional<Vec2i> room = Allocate(size + 2);
    if (!room) return std::nullopt;
    place = {.filling = filling, .x = room->x, .y = room->y};
  }
  if (device && !std::exchange(place.uploaded, true)) {
    if (texture.FetchesAhead()) {
      awaited.push_back({texture.shared_from_this(), halvings, {place.x, place.y}});
    } else {
      Write(texture, halvings, {place.x, place.y}, *device);
    }
  }
  constexpr float kTexelWidth = 1.0f / kSize.x, kTexelHeight = 1.0f / kSize.y;
  return Rect{(place.x + 1) * kTexelWidth, (place.y + 1) * kTexelHeight, size.x * kTexelWidth, size.y * kTexelHeight};
}

std::vector<std::shared_ptr<Texture>> SharedAtlas::Awaited() const {
  std::vector<std::shared_ptr<Texture>> textures;
  for (const Awaiting& picture : awaited) textures.push_back(picture.texture);
  return textures;
}

void SharedAtlas::Upload(GraphicsDevice& device) {
  for (const Awaiting& picture : std::exchange(awaited, {})) {
    Write(*picture.texture, picture.halvings, picture.corner, device);
  }
}

void SharedAtlas::Write(const Texture& texture, int halvings, Vec2i corner, GraphicsDevice& device) {
  Image image = texture.Pixels();
  for (int i = 0; i < halvings; ++i) image = image.Halved();
  device.WriteAtlas(corner, WithGutter(image));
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
