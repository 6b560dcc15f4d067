// RSA keys to and from PEM text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/Cipher.h"

namespace RSA_PEM {

/// Reads a public key, or a PKCS#1 or PKCS#8 private key, with any line breaks or none. Throws a CipherError that
/// says what is wrong with the text.
RsaKey FromPEM(std::string_view pem);

/// The public key if that is all there is, or with `convertToPublic`; otherwise the private key.
std::string ToPEM(const RsaKey& rsa, bool convertToPublic, bool usePKCS8);

}  // namespace RSA_PEM

namespace RSA_Unit {

/// Lines of `line` characters, joined by line feeds.
std::string TextBreak(std::string_view text, int line);

/// Standard Base64 without line breaks.
std::string Base64EncodeBytes(std::string_view byts);
/// Nothing if `str` is not Base64.
std::optional<std::string> Base64DecodeBytes(std::string_view str);

}  // namespace RSA_Unit
