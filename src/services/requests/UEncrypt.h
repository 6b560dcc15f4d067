// The ciphers of the server protocol, on Base64 text. Failures throw a CipherError.
#pragma once

#include <string>
#include <string_view>

namespace UEncrypt {

/// The game server's RSA key as PEM: the setting `serverPublicKey`.
const std::string& publicKey();

/// Letters and digits from the secure source.
std::string GetRandomString(int length);

/// AES-CBC with PKCS#7 padding. Blank input comes back unchanged.
std::string EncryptByAES(std::string_view input, std::string_view key, std::string_view iv);
std::string DecryptByAES(std::string_view input, std::string_view key, std::string_view iv);

/// OAEP with SHA-1. The only `KeyType` is "PEM".
std::string RSAEncrypt(std::string_view Data, std::string_view PublicKeyString, std::string_view KeyType);
std::string RSADecrypt(std::string_view Data, std::string_view PrivateKeyString, std::string_view KeyType);

struct PemKeyPair {
  std::string privateKey;
  std::string publicKey;
};
PemKeyPair CreateKey_PEM_PKCS1(int size);
PemKeyPair CreateKey_PEM_PKCS8(int size);

/// Standard Base64 without line breaks.
std::string Base64EncodeBytes(std::string_view byts);

}  // namespace UEncrypt
