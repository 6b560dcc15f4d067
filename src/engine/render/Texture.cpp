#include "engine/render/Texture.h"

#include <algorithm>

std::shared_ptr<Texture> Texture::Still(int width, int height, Painter paint, bool opaque) {
  return std::make_shared<Texture>(width, height, std::move(paint), opaque);
}

std::shared_ptr<Texture> Texture::Target(int width, int height) {
  return std::make_shared<Texture>(width, height, nullptr, false);
}

Texture::Texture(int width, int height, Painter painter, bool opaque)
    : width(std::max(width, 1)), height(std::max(height, 1)), paint(std::move(painter)), opaque(opaque), still(paint) {}

void Texture::Replace(Painter painter) {
  paint = std::move(painter);
  still = opaque = false;
  ++version;
}

Image Texture::Pixels() const {
  Image image = paint ? paint() : Image();
  if (image.width != width || image.height != height) return Image(width, height);
  return image;
}
