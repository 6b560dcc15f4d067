#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Console.h"
#include "engine/render/PictureFile.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Pixel Unpremultiplied(Pixel pixel) {
  if (pixel.a == 255 || pixel.a == 0) return pixel;
  const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / pixel.a, 255)); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

Image Image::Halved() const {
  Image half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &At(0, 2 * y);
    const Pixel* lower = &At(0, std::min(2 * y + 1, height - 1));
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, width - 1);
      const auto mean = [&](std::uint8_t Pixel::*channel) {
        const int sum = upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
        return static_cast<std::uint8_t>((sum + 2) / 4);
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

namespace {

/// A pixels file by its suffix, a PNG otherwise.
PictureFile::Read ReadPicture(const std::filesystem::path& file) {
  return file.extension() == Image::kPixelsSuffix ? PictureFile::ReadPixels(file) : PictureFile::ReadPng(file);
}

}  // namespace

std::optional<Image> Image::Load(const std::filesystem::path& file) {
  PictureFile::Read read = ReadPicture(file);
  if (Image* image = std::get_if<Image>(&read)) return std::move(*image);
  Console::Error("Cannot read the picture {}: {}", file.string(), std::get<std::string>(read));
  return std::nullopt;
}

std::optional<Image> Image::Decode(const std::filesystem::path& file) {
  PictureFile::Read read = ReadPicture(file);
  if (Image* image = std::get_if<Image>(&read)) return std::move(*image);
  return std::nullopt;
}

bool Image::SavePng(const std::filesystem::path& file) const {
  std::vector<Pixel> plain(pixels.size());
  std::ranges::transform(pixels, plain.begin(), Unpremultiplied);
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(plain.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0) return true;
  Console::Error("Cannot write the picture {}: {}", file.string(), SDL_GetError());
  return false;
}
