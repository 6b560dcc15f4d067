/*
 * Converts between picture files and premultiplied pixels in memory. PNGs are decoded by libpng
 * and premultiplied here; a pixels file already holds premultiplied bytes, so its reader checks
 * the header and inflates the stream straight into the image. Failures come back as text, and
 * WritePixels returns an empty text on success. Calls share no state: each makes its own
 * compressor or decompressor.
 */
#include "engine/render/PictureFile.h"

#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace PictureFile {
namespace {

// A pixels file: these four bytes, the width and the height as 32-bit little-endian numbers, then the rows from the
// top down, four bytes a pixel, as one zlib stream.
constexpr std::array<char, 4> kMagic = {'C', 'K', 'P', '1'};
constexpr size_t kHeaderSize = 12;
// Checked before the image is allocated, so a broken header can ask for 16384 x 16384 pixels at
// most, which is 1 GiB.
constexpr std::uint32_t kLargestSide = 16384;
constexpr int kCompression = 9;  // Reading is as fast at any level; 9 keeps the files about as small as the PNGs.

using Decompressor = std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>;
using Compressor = std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)>;
using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// Works byte by byte, so the machine's byte order does not matter. The top byte is made unsigned
// first because shifting it by 24 as an int could reach the sign bit.
std::uint32_t ReadNumber(const unsigned char* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void WriteNumber(std::uint32_t number, unsigned char* bytes) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(number >> (8 * i));
}

std::variant<std::vector<unsigned char>, std::string> ReadWhole(const std::filesystem::path& file) {
  const File opened(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!opened) return std::string(std::strerror(errno));
  std::vector<unsigned char> bytes;
  std::array<unsigned char, 1 << 16> chunk;
  for (size_t read; (read = std::fread(chunk.data(), 1, chunk.size(), opened.get())) > 0;)
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(read));
  // The loop stops at a read of 0 bytes, which means the end of the file or an error; ferror tells
  // them apart.
  if (std::ferror(opened.get())) return std::string("cannot be read");
  return bytes;
}

}  // namespace

// Adding 127 rounds to the nearest: 50 at alpha 100 is 19.6 and becomes (5000 + 127) / 255 = 20.
// At alpha 0 the colour is lost, as each channel becomes 0.
Pixel Premultiplied(Pixel pixel) {
  if (pixel.a == 255) return pixel;
  const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Read ReadPng(const std::filesystem::path& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_file(&png, file.c_str())) {
    // libpng converts whatever the file holds to this format, which matches the layout of Pixel.
    // The row stride of 0 below means rows without gaps.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
      std::ranges::transform(image.pixels, image.pixels.begin(), Premultiplied);
      return image;
    }
  }
  std::string problem = png.message;
  png_image_free(&png);
  return problem;
}

Read ReadPixels(const std::filesystem::path& file) {
  auto whole = ReadWhole(file);
  if (std::string* problem = std::get_if<std::string>(&whole)) return std::move(*problem);
  const std::vector<unsigned char>& bytes = std::get<std::vector<unsigned char>>(whole);
  if (bytes.size() < kHeaderSize || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
    return std::string("not a pixels file");
  const std::uint32_t width = ReadNumber(&bytes[4]), height = ReadNumber(&bytes[8]);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
    return std::string("an impossible size");

  Image image(static_cast<int>(width), static_cast<int>(height));
  const Decompressor decompressor(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
  if (!decompressor) return std::string("out of memory");
  size_t usedIn = 0;
  const libdeflate_result result =
      libdeflate_zlib_decompress_ex(decompressor.get(), bytes.data() + kHeaderSize, bytes.size() - kHeaderSize,
                                    image.pixels.data(), image.pixels.size() * sizeof(Pixel), &usedIn, nullptr);
  // With no place given for the actual output size, libdeflate succeeds only if the image is
  // filled exactly, so a stream of too few pixels fails as well as one of too many. The second
  // test refuses bytes after the stream.
  if (result != LIBDEFLATE_SUCCESS || usedIn != bytes.size() - kHeaderSize)
    return std::string("the pixels are damaged or of another size");
  return image;
}

std::string WritePixels(const std::filesystem::path& file, const Image& image) {
  const Compressor compressor(libdeflate_alloc_compressor(kCompression), &libdeflate_free_compressor);
  if (!compressor) return "out of memory";
  const size_t size = image.pixels.size() * sizeof(Pixel);
  // The bound is the most that the stream can take; the buffer is cut to the real length
  // afterwards.
  std::vector<unsigned char> bytes(kHeaderSize + libdeflate_zlib_compress_bound(compressor.get(), size));
  std::copy(kMagic.begin(), kMagic.end(), bytes.begin());
  WriteNumber(static_cast<std::uint32_t>(image.width), &bytes[4]);
  WriteNumber(static_cast<std::uint32_t>(image.height), &bytes[8]);
  const size_t packed = libdeflate_zlib_compress(compressor.get(), image.pixels.data(), size, &bytes[kHeaderSize],
                                                 bytes.size() - kHeaderSize);
  if (packed == 0) return "cannot be compressed";
  bytes.resize(kHeaderSize + packed);

  File opened(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!opened) return std::strerror(errno);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), opened.get()) == bytes.size();
  // fclose writes out what is still buffered, so a full disk may show only here. It comes first in
  // the test so that the file is closed after a failed write too, and release keeps it from being
  // closed twice.
  if (std::fclose(opened.release()) != 0 || !written) return "cannot be written";
  return {};
}

}  // namespace PictureFile
