#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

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
  AwaitFetch();
  paint = std::move(painter);
  fetch = nullptr;
  fetched.reset();
  still = opaque = false;
  ++version;
}

Image Texture::Pixels() const {
  AwaitFetch();
  Image image = fetched ? *std::exchange(fetched, std::nullopt) : paint ? paint() : Image();
  if (image.width != width || image.height != height) return Image(width, height);
  return image;
}

void Texture::AwaitFetch() const { fetching.wait(true, std::memory_order_acquire); }

std::unique_ptr<Texture::Fetching> Texture::FetchAhead(std::vector<std::shared_ptr<Texture>> textures) {
  std::erase_if(textures, [](const auto& texture) {
    texture->AwaitFetch();
    return !texture->fetch || texture->fetched;
  });
  std::ranges::sort(textures);
  textures.erase(std::ranges::unique(textures).begin(), textures.end());
  if (textures.empty()) return nullptr;
  return std::make_unique<Fetching>(std::move(textures));
}

Texture::Fetching::Fetching(std::vector<std::shared_ptr<Texture>> pictures) : textures(std::move(pictures)) {
  constexpr size_t kMostThreads = 4;
  std::ranges::sort(textures, std::greater{}, [](const auto& texture) { return texture->width * texture->height; });
  for (const std::shared_ptr<Texture>& texture : textures) texture->fetching = true;
  for (size_t i = 0; i < std::min(kMostThreads, textures.size()); ++i) helpers.emplace_back([this] { FetchRest(); });
}

void Texture::Fetching::FetchRest() {
  for (size_t i = next++; i < textures.size(); i = next++) {
    Texture& texture = *textures[i];
    texture.fetched = texture.fetch();
    texture.fetching.store(false, std::memory_order_release);
    texture.fetching.notify_all();
  }
}
