// Base64, gzip, MD5 and CRC-32. Bytes travel in std::string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, padded, on one line.
std::string Base64Encode(std::string_view bytes);
/// White space is skipped. Nothing if the text is not Base64.
std::optional<std::string> Base64Decode(std::string_view text);

std::string Gzip(std::string_view bytes);
/// Nothing if the data is not whole gzip data, or unpacks to more than `maxBytes`.
std::optional<std::string> Gunzip(std::string_view packed, std::size_t maxBytes = 16 << 20);

/// 32 lower-case hexadecimal digits. A fingerprint, no protection.
std::string Md5Hex(std::string_view bytes);

/// The CRC-32 of gzip and PNG: finds damage, no protection.
uint32_t Crc32(std::string_view bytes);
