/*
 * Reads pictures from disk, halves them and writes them as PNG. Loading goes through PictureFile's
 * two readers, and Load and Decode differ just in whether a failure is logged. Pixels stay
 * premultiplied in memory, so halving can average the channels directly, while SavePng divides the
 * alpha out again in a copy.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Console.h"
#include "engine/render/PictureFile.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Undoes PictureFile::Premultiplied up to rounding: 200 at alpha 128 is kept as 100 and comes back
// as 100 * 255 / 128 = 199. Alpha 0 cannot be divided by, and the cap keeps a channel above its
// alpha from wrapping round in the byte.
Pixel Unpremultiplied(Pixel pixel) {
  if (pixel.a == 255 || pixel.a == 0) return pixel;
  const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / pixel.a, 255)); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// The mean of four pixels in each channel, rounded half up: red and blue, then green and alpha, each pair side by side
/// in the 16-bit halves of a number, where four sums of bytes cannot overflow into each other.
Pixel MeanOfFour(Pixel a, Pixel b, Pixel c, Pixel d) {
  constexpr std::uint32_t kEvenBytes = 0x00FF00FF, kHalf = 0x00020002;
  const std::uint32_t words[] = {std::bit_cast<std::uint32_t>(a), std::bit_cast<std::uint32_t>(b),
                                 std::bit_cast<std::uint32_t>(c), std::bit_cast<std::uint32_t>(d)};
  // Starting each half at 2 makes the division by 4 round: 1, 1, 2 and 2 give (6 + 2) >> 2 = 2.
  std::uint32_t even = kHalf, odd = kHalf;
  for (const std::uint32_t word : words) {
    even += word & kEvenBytes;
    odd += (word >> 8) & kEvenBytes;
  }
  // The shift pushes the upper sum's two lowest bits into the top of the lower half, where the
  // mask drops them.
  return std::bit_cast<Pixel>(((even >> 2) & kEvenBytes) | (((odd >> 2) & kEvenBytes) << 8));
}

}  // namespace

void Image::HalveInto(Image& half, int left, int top) const {
  const int halfWidth = (width + 1) / 2, halfHeight = (height + 1) / 2;
  for (int y = 0; y < halfHeight; ++y) {
    const Pixel* upper = &At(0, 2 * y);
    const Pixel* lower = &At(0, std::min(2 * y + 1, height - 1));
    Pixel* out = &half.At(left, top + y);
    for (int x = 0; x < halfWidth; ++x) {
      // At an odd width the last column stands in for its neighbour: with width 5, x = 2 reads
      // column 4 twice. The last row does the same above.
      const int from = 2 * x, to = std::min(from + 1, width - 1);
      out[x] = MeanOfFour(upper[from], upper[to], lower[from], lower[to]);
    }
  }
}

Image Image::Halved() const {
  Image half((width + 1) / 2, (height + 1) / 2);
  HalveInto(half, 0, 0);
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
  // The surface borrows the pixels of plain, which must therefore outlive it.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(plain.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0) return true;
  Console::Error("Cannot write the picture {}: {}", file.string(), SDL_GetError());
  return false;
}
