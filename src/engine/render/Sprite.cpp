/*
 * Wraps a texture, or a part of it, in a nameless sprite whose size equals its texels.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

SpriteHandle Sprite::Of(std::shared_ptr<Texture> texture) {
  const Vec2 size(texture->Width(), texture->Height());
  return Of(std::move(texture), {0, 0, size.x, size.y});
}

SpriteHandle Sprite::Of(std::shared_ptr<Texture> texture, const Rect& texels) {
  const Vec2 whole(texture->Width(), texture->Height());
  // In a 256 x 128 texture, 64 x 64 texels at (64, 32) become {0.25, 0.25, 0.25, 0.5}.
  const Rect region{texels.x / whole.x, texels.y / whole.y, texels.width / whole.x, texels.height / whole.y};
  return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .region = region, .size = texels.Size()});
}
