/*
 * Checks encodings, compression, digests and ciphers by round trips and known answers, and pins
 * how bad input is reported: decoders and key parsing return an empty result, while encrypting and
 * decrypting throw `CipherError`.
 */
#include "engine/net/Cipher.h"

#include <gtest/gtest.h>

#include "engine/net/Encoding.h"

namespace {

TEST(Encoding, Base64RoundTripsAndRefusesWhatIsNotBase64) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xfe", "+//+"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
  // Line breaks are skipped, even inside a group of four characters.
  EXPECT_EQ(Base64Decode("Zm\r\n8=\n"), "fo");
  for (const char* bad : {"Zg", "Z===", "====", "Zg=a", "Zg==Zg==", "Z!==", "{\"a\":12}", "Zm9v----"}) {
    EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
  }
}

TEST(Encoding, GzipRoundTripsWithinItsLimit) {
  const std::string text(100000, 'a');
  const std::string packed = Gzip(text);
  EXPECT_TRUE(packed.starts_with("\x1f\x8b"));
  EXPECT_TRUE(Gunzip(packed, text.size()) == text);
  // The limit is on the unpacked size: 100,000 bytes pass a limit of 100,000 and fail one of
  // 99,999.
  EXPECT_FALSE(Gunzip(packed, text.size() - 1));
  EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 1)));
  EXPECT_FALSE(Gunzip(""));
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Crc32("123456789"), 0xcbf43926u);  // The standard check value.
  EXPECT_EQ(Crc32(""), 0u);
}

TEST(Cipher, AesPadsAndNoticesBadInput) {
  const std::string key = "0123456789abcdef";
  const std::string encrypted = AesEncrypt(key, key, key);
  // Padding is added even to a full block, so 16 bytes of text grow to 32.
  EXPECT_EQ(encrypted.size(), 32u);
  EXPECT_EQ(AesDecrypt(encrypted, key, key), key);
  EXPECT_THROW(AesDecrypt(encrypted.substr(1), key, key), CipherError);
  EXPECT_THROW(AesEncrypt("text", "short", key), CipherError);
}

TEST(Cipher, RsaTakesSeveralBlocksAndEveryKeyForm) {
  const RsaKey pair = RsaKey::Generate(1024);
  const RsaKey open = RsaKey::FromDer(pair.ToDer(RsaKey::Form::Public), RsaKey::Form::Public).value();
  const std::string plain = SecureRandomText(87, "abc");
  const std::string encrypted = open.Encrypt(plain);
  // A 1024-bit key makes blocks of 128 bytes, so 256 shows that the 87 bytes were split over two.
  EXPECT_EQ(encrypted.size(), 256u);
  // `open` was read from the public form and cannot decrypt.
  EXPECT_THROW(open.Decrypt(encrypted), CipherError);

  for (const auto form : {RsaKey::Form::PrivatePkcs1, RsaKey::Form::PrivatePkcs8}) {
    EXPECT_EQ(RsaKey::FromDer(pair.ToDer(form), form).value().Decrypt(encrypted), plain);
    EXPECT_FALSE(RsaKey::FromDer(pair.ToDer(form).substr(0, 200), form));
  }
}

}  // namespace
