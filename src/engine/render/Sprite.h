// A named picture: a part of a texture with its natural size, nine-slice border and pivot.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

class Texture;

/// The edges of a picture that keep their size when it is stretched, in design pixels.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool IsEmpty() const { return left + top + right + bottom <= 0; }
};

struct Sprite {
  std::string address;  // Empty for a sprite made at run time.
  std::string name;     // The file name without its extension.
  std::shared_ptr<Texture> texture;
  Rect region{0, 0, 1, 1};  // In fractions of the texture, from its top left.
  Vec2 size;                // In design pixels.
  Border border;
  Vec2 pivot{0.5f, 0.5f};  // In fractions of the size, from the top left.

  /// All of a texture, or a part of it given in texels from the top left.
  static std::shared_ptr<const Sprite> Of(std::shared_ptr<Texture> texture);
  static std::shared_ptr<const Sprite> Of(std::shared_ptr<Texture> texture, const Rect& texels);
};

using SpriteHandle = std::shared_ptr<const Sprite>;
