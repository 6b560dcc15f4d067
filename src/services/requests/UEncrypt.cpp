/*
 * Wraps AES and RSA so that cipher bytes travel as Base64 text. Encryption runs the cipher and
 * then encodes its result; decryption decodes through CipherBytes and then runs the cipher. The
 * RSA functions parse their PEM text again on each call, and nothing is remembered between calls.
 */
#include "services/requests/UEncrypt.h"

#include "config/ConfigModule.h"
#include "engine/core/Text.h"
#include "engine/net/Encoding.h"
#include "services/requests/RSA_PEM.h"

namespace UEncrypt {
namespace {

constexpr std::string_view kKeyAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// Turns a failed decode into a CipherError, so a caller sees malformed Base64 as the same kind of
// failure as a wrong key type.
std::string CipherBytes(std::string_view base64) {
  std::optional<std::string> bytes = Base64Decode(base64);
  if (!bytes) throw CipherError("The encrypted text is not Base64");
  return std::move(*bytes);
}

RsaKey ReadKey(std::string_view text, std::string_view keyType) {
  // The comparison is exact, so "pem" is refused too, before the text is parsed.
  if (keyType != "PEM") throw CipherError("不支持的密钥类型");
  return RSA_PEM::FromPEM(text);
}

PemKeyPair CreateKeyPair(int bits, bool usePKCS8) {
  const RsaKey key = RsaKey::Generate(bits);
  return {RSA_PEM::ToPEM(key, false, usePKCS8), RSA_PEM::ToPEM(key, true, usePKCS8)};
}

}  // namespace

const std::string& publicKey() { return Settings().serverPublicKey; }

// A negative length counts as 0.
std::string GetRandomString(int length) { return SecureRandomText(std::max(length, 0), kKeyAlphabet); }

std::string EncryptByAES(std::string_view input, std::string_view key, std::string_view iv) {
  // Text of nothing but whitespace is neither encrypted nor encoded. DecryptByAES makes the same
  // test, so such text survives the round trip.
  if (Trim(input).empty()) return std::string(input);
  return Base64Encode(AesEncrypt(input, key, iv));
}

std::string DecryptByAES(std::string_view input, std::string_view key, std::string_view iv) {
  if (Trim(input).empty()) return std::string(input);
  const std::string plain = AesDecrypt(CipherBytes(input), key, iv);
  // Drops one leading UTF-8 byte order mark, which is three bytes long. Text that began with a
  // mark before encryption therefore comes back without it.
  return plain.starts_with(kByteOrderMark) ? plain.substr(kByteOrderMark.size()) : plain;
}

std::string RSAEncrypt(std::string_view Data, std::string_view PublicKeyString, std::string_view KeyType) {
  return Base64Encode(ReadKey(PublicKeyString, KeyType).Encrypt(Data));
}

std::string RSADecrypt(std::string_view Data, std::string_view PrivateKeyString, std::string_view KeyType) {
  return ReadKey(PrivateKeyString, KeyType).Decrypt(CipherBytes(Data));
}

PemKeyPair CreateKey_PEM_PKCS1(int size) { return CreateKeyPair(size, false); }
PemKeyPair CreateKey_PEM_PKCS8(int size) { return CreateKeyPair(size, true); }

std::string Base64EncodeBytes(std::string_view byts) { return Base64Encode(byts); }

}  // namespace UEncrypt
