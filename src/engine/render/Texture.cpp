#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <thread>

std::shared_ptr<Texture> Texture::Still(int width, int height, Painter paint, bool opaque) {
  return std::make_shared<Texture>(width, height, std::move(paint), opaque);
}

std::shared_ptr<Texture> Texture::Still(int width, int height, Painter paint, bool opaque, Fetcher fetch) {
  const std::shared_ptr<Texture> texture = Still(width, height, std::move(paint), opaque);
  texture->fetch = std::move(fetch);
  return texture;
}

std::shared_ptr<Texture> Texture::Target(int width, int height) {
  return std::make_shared<Texture>(width, height, nullptr, false);
}

Texture::Texture(int width, int height, Painter painter, bool opaque)
    : width(std::max(width, 1)), height(std::max(height, 1)), paint(std::move(painter)), opaque(opaque), still(paint) {}

void Texture::Replace(Painter painter) {
  paint = std::move(painter);
  fetch = nullptr;
  fetched.reset();
  still = opaque = false;
  ++version;
}

Image Texture::Pixels() const {
  Image image = fetched ? *std::exchange(fetched, std::nullopt) : paint ? paint() : Image();
  if (image.width != width || image.height != height) return Image(width, height);
  return image;
}

void Texture::FetchAhead(std::vector<std::shared_ptr<Texture>> textures) {
  constexpr size_t kMostThreads = 4;
  std::erase_if(textures, [](const auto& texture) { return !texture->fetch || texture->fetched; });
  std::ranges::sort(textures);
  textures.erase(std::ranges::unique(textures).begin(), textures.end());
  if (textures.size() < 2) return;  // One is read as soon, and as fast, where it is needed.

  std::atomic<size_t> next = 0;
  const auto fetchRest = [&] {
    for (size_t i = next++; i < textures.size(); i = next++) textures[i]->fetched = textures[i]->fetch();
  };
  {
    std::vector<std::jthread> helpers;
    for (size_t i = 1; i < std::min(kMostThreads, textures.size()); ++i) helpers.emplace_back(fetchRest);
    fetchRest();
  }
}
