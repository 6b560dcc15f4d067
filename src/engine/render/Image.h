// Pixels in main memory, and the files of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

/// Red, green and blue are premultiplied by alpha, as everywhere in the renderer.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

/// Rows run from the top down.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Image() = default;
  Image(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  /// Half as wide and as high, rounded up.
  Image Halved() const;
  /// Writes the halved picture into `half` with its top left there, where it must fit.
  void HalveInto(Image& half, int left, int top) const;

  /// The suffix of the game's own picture files, which read much faster than PNG (PictureFile.h).
  static constexpr std::string_view kPixelsSuffix = ".pixels";

  /// A PNG, or a pixels file if the name ends so. Both log an error when they fail.
  static std::optional<Image> Load(const std::filesystem::path& file);
  bool SavePng(const std::filesystem::path& file) const;
  /// As Load, but silent, and safe on any thread.
  static std::optional<Image> Decode(const std::filesystem::path& file);
};
