/*
 * Encrypts with AES in CBC mode and with RSA under OAEP, and draws random bytes, all through
 * OpenSSL and on byte strings. The two directions of each cipher share one function, RunAes or
 * RunRsa, with a flag to choose between them. A failed OpenSSL call ends in RequireCipher, which
 * throws, except in FromDer, where undecodable data gives an empty result. Handles free the
 * contexts on every way out, thrown errors included.
 */
#include "engine/net/Cipher.h"

#include <openssl/decoder.h>
#include <openssl/encoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include "engine/net/Bytes.h"

namespace {

constexpr std::size_t kAesBlockBytes = 16;
/// What OAEP with SHA-1 takes of each RSA block.
constexpr std::size_t kOaepOverheadBytes = 42;

template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

void RequireCipher(bool succeeded, const char* message) {
  if (succeeded) return;
  // OpenSSL queues its errors per thread; left there, they could be taken for the failure of a
  // later call.
  ERR_clear_error();
  throw CipherError(message);
}

const EVP_CIPHER* AesForKey(std::string_view key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw CipherError("An AES key has 16, 24 or 32 bytes");
  }
}

std::string RunAes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
  // Checked here, because OpenSSL gets only a pointer to the vector and reads 16 bytes from it
  // whatever its length.
  RequireCipher(iv.size() == kAesBlockBytes, "An AES initialisation vector has 16 bytes");
  const Handle<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so 16 bytes of input encrypt to 32 and need the extra block.
  std::string output(input.size() + kAesBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  RequireCipher(
      context && EVP_CipherInit_ex(context.get(), AesForKey(key), nullptr, Bytes(key), Bytes(iv), encrypt) &&
          EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), static_cast<int>(input.size())) &&
          EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail),
      "AES: wrong key or corrupt data");
  // Cuts off the unused room: for 20 bytes to encrypt, the update writes 16 and the final call 16
  // more, 32 in all of the 36 reserved.
  output.resize(body + tail);
  return output;
}

std::string RunRsa(EVP_PKEY* key, std::string_view input, bool encrypt) {
  const Handle<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
  const std::size_t keyBytes = EVP_PKEY_get_size(key);
  const auto begin = encrypt ? EVP_PKEY_encrypt_init : EVP_PKEY_decrypt_init;
  const auto transform = encrypt ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;
  // These calls report failure as zero or a negative number, so a plain truth test would let some
  // failures pass. The size test keeps the subtraction below from wrapping around or leaving empty
  // blocks.
  RequireCipher(context && keyBytes > kOaepOverheadBytes && begin(context.get()) > 0 &&
                    EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) > 0,
                "RSA: unusable key");

  std::string output;
  // Runs once even for empty input, so an empty text still encrypts to one block.
  do {
    // A key of 2048 bits has 256 bytes and takes 214 of plain text at a time: 300 bytes go in as
    // 214 and 86 and come out as 512. Decryption reads blocks of the full 256.
    const std::string_view block = input.substr(0, encrypt ? keyBytes - kOaepOverheadBytes : keyBytes);
    std::string result(keyBytes, '\0');
    // Goes in as the room in `result` and comes back as the bytes written, which are fewer when
    // decrypting.
    std::size_t length = keyBytes;
    RequireCipher(transform(context.get(), WritableBytes(result), &length, Bytes(block), block.size()) > 0,
                  "RSA: wrong key or corrupt data");
    output.append(result, 0, length);
    input.remove_prefix(block.size());
  } while (!input.empty());
  return output;
}

const char* StructureOf(RsaKey::Form form) {
  if (form == RsaKey::Form::Public) return "SubjectPublicKeyInfo";
  // For RSA, "type-specific" is the bare key structure of PKCS #1, without the wrapper that names
  // the algorithm.
  return form == RsaKey::Form::PrivatePkcs8 ? "PrivateKeyInfo" : "type-specific";
}

int PartsOf(RsaKey::Form form) { return form == RsaKey::Form::Public ? EVP_PKEY_PUBLIC_KEY : EVP_PKEY_KEYPAIR; }

}  // namespace

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  RequireCipher(RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) == 1,
                "The system has no secure random source");
  return bytes;
}

std::string SecureRandomText(std::size_t length, std::string_view alphabet) {
  // One byte picks each character, so it could not reach any beyond the 256th.
  RequireCipher(!alphabet.empty() && alphabet.size() <= 256, "An alphabet has 1 to 256 characters");
  // Bytes past the last whole run through the alphabet would favour its first characters.
  const std::size_t evenLimit = 256 - 256 % alphabet.size();
  std::string text;
  while (text.size() < length) {
    // Asks for just as many bytes as are still lacking, so the text cannot grow too long; dropped
    // bytes are made up for in the next round.
    for (const unsigned char byte : SecureRandomBytes(length - text.size())) {
      // With 62 characters the limit is 248, four whole runs; bytes 248 to 255 are dropped.
      if (byte < evenLimit) text += alphabet[byte % alphabet.size()];
    }
  }
  return text;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return RunAes(plain, key, iv, true);
}

std::string AesDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv) {
  return RunAes(encrypted, key, iv, false);
}

// Takes over `owned` and frees it with the key, so callers must not free it themselves.
RsaKey::RsaKey(EVP_PKEY* owned, bool isPrivate) : key(owned, EVP_PKEY_free), isPrivate(isPrivate) {}

RsaKey RsaKey::Generate(int bits) {
  EVP_PKEY* generated = bits > 0 ? EVP_RSA_gen(bits) : nullptr;
  RequireCipher(generated != nullptr, "RSA: no key of that size can be made");
  return {generated, true};
}

std::optional<RsaKey> RsaKey::FromDer(std::string_view der, Form form) {
  EVP_PKEY* decoded = nullptr;
  const Handle<OSSL_DECODER_CTX> decoder(
      OSSL_DECODER_CTX_new_for_pkey(&decoded, "DER", StructureOf(form), "RSA", PartsOf(form), nullptr, nullptr),
      OSSL_DECODER_CTX_free);
  // OpenSSL moves this pointer and the length along as it reads, so it gets copies of its own.
  const unsigned char* data = Bytes(der);
  std::size_t length = der.size();
  if (decoder && OSSL_DECODER_from_data(decoder.get(), &data, &length)) return RsaKey(decoded, form != Form::Public);
  ERR_clear_error();
  return std::nullopt;
}

std::string RsaKey::ToDer(Form form) const {
  const Handle<OSSL_ENCODER_CTX> encoder(
      OSSL_ENCODER_CTX_new_for_pkey(key.get(), PartsOf(form), "DER", StructureOf(form), nullptr),
      OSSL_ENCODER_CTX_free);
  unsigned char* data = nullptr;
  std::size_t length = 0;
  RequireCipher(encoder && OSSL_ENCODER_to_data(encoder.get(), &data, &length), "RSA: the key has no such form");
  std::string der(data, data + length);
  // The buffer belongs to OpenSSL's allocator and may hold a private key, so it is wiped as it is
  // freed, after the copy is made.
  OPENSSL_clear_free(data, length);
  return der;
}

std::string RsaKey::Encrypt(std::string_view plain) const { return RunRsa(key.get(), plain, true); }

std::string RsaKey::Decrypt(std::string_view encrypted) const {
  RequireCipher(isPrivate, "RSA: a public key cannot decrypt");
  return RunRsa(key.get(), encrypted, false);
}
