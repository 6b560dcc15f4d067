/*
 * Converts byte strings between plain, Base64 and gzip form, and reduces them to MD5 or CRC-32
 * values. The functions share no state, so each call stands alone. Those with an output of varying
 * size reserve enough for it first, or grow it chunk by chunk, and cut it to what the library
 * reports. Malformed input to a decoder gives nothing, while a failed zlib set-up throws
 * std::bad_alloc.
 */
#include "engine/net/Encoding.h"

#include <fmt/format.h>
#include <libdeflate.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <new>

#include "engine/net/Bytes.h"

namespace {

/// The largest window, plus the flag that selects the gzip wrapper.
constexpr int kGzipFormat = MAX_WBITS + 16;
constexpr int kGzipMemoryLevel = 8;

z_stream StreamOver(std::string_view input) {
  z_stream stream{};
  stream.next_in = Bytes(input);
  stream.avail_in = static_cast<uInt>(input.size());
  return stream;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // One character more than the text needs, for the zero that EVP_EncodeBlock writes at the end: 4
  // bytes give (4 + 2) / 3 * 4 + 1 = 9, cut to 8 below.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string digits;
  std::ranges::copy_if(text, std::back_inserter(digits), [](unsigned char c) { return !std::isspace(c); });

  // The library takes '=' anywhere, and decodes it as zero bits.
  const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  // Padding is counted from the first '=' to the end, so "Q=Q=" has 3 and fails, and "QQ=Q" fails
  // because its last digit is no '='.
  if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  const int length = EVP_DecodeBlock(WritableBytes(bytes), Bytes(digits), static_cast<int>(digits.size()));
  // The library returns -1 for a bad digit and counts padding as bytes: "QQ==" gives 3, of which 2
  // are cut below.
  if (length != static_cast<int>(bytes.size())) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string Gzip(std::string_view bytes) {
  z_stream stream = StreamOver(bytes);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipFormat, kGzipMemoryLevel, Z_DEFAULT_STRATEGY)) {
    throw std::bad_alloc();
  }
  // With room for the worst case, the single deflate call with Z_FINISH below completes the
  // stream.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_out = WritableBytes(packed);
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

std::optional<std::string> Gunzip(std::string_view packed, std::size_t maxBytes) {
  z_stream stream = StreamOver(packed);
  if (inflateInit2(&stream, kGzipFormat) != Z_OK) throw std::bad_alloc();

  std::string bytes;
  std::string chunk(16 << 10, '\0');
  int result = Z_OK;
  // The limit is checked after each chunk, so the text outgrows it by 16 KiB at most. Truncated
  // input ends in Z_BUF_ERROR, which stops the loop and counts as failure.
  while (result == Z_OK && bytes.size() <= maxBytes) {
    stream.next_out = WritableBytes(chunk);
    stream.avail_out = static_cast<uInt>(chunk.size());
    result = inflate(&stream, Z_NO_FLUSH);
    bytes.append(chunk, 0, chunk.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  if (result != Z_STREAM_END || bytes.size() > maxBytes) return std::nullopt;
  return bytes;
}

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

uint32_t Crc32(std::string_view bytes) { return libdeflate_crc32(0, bytes.data(), bytes.size()); }
