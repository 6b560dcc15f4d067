// AES, RSA and unguessable random values. Bytes travel in std::string.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct evp_pkey_st;

/// A wrong or malformed key, or data that does not decrypt.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// From the system's secure source, for keys and ids. Never seeded, so not for game rules.
std::string SecureRandomBytes(std::size_t count);
/// `length` characters, each picked evenly from `alphabet` (1 to 256 single-byte characters).
std::string SecureRandomText(std::size_t length, std::string_view alphabet);

/// AES in CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes, the IV 16. Both throw CipherError.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv);

/// An RSA public key or key pair. Copies share the key.
class RsaKey {
 public:
  /// The DER structures that PEM files hold.
  enum class Form { Public, PrivatePkcs1, PrivatePkcs8 };

  static RsaKey Generate(int bits);
  /// Nothing if the bytes are no RSA key in that form.
  static std::optional<RsaKey> FromDer(std::string_view der, Form form);

  bool IsPrivate() const { return isPrivate; }
  std::string ToDer(Form form) const;

  /// OAEP with SHA-1, block by block when the data is longer than one. Both throw CipherError.
  std::string Encrypt(std::string_view plain) const;
  std::string Decrypt(std::string_view encrypted) const;

 private:
  RsaKey(evp_pkey_st* owned, bool isPrivate);

  std::shared_ptr<evp_pkey_st> key;
  bool isPrivate;
};
