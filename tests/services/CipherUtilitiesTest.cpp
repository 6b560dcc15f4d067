/*
 * Checks the AES, RSA and PEM helpers by round trips with freshly generated keys and by the exact
 * message raised for each kind of malformed key. The fixed sizes in the expectations follow from
 * 1024-bit keys, whose encrypted blocks are 128 bytes long.
 */
#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "engine/net/Encoding.h"
#include "services/requests/RSA_PEM.h"
#include "services/requests/UEncrypt.h"

namespace {

TEST(UEncrypt, AesLeavesBlankTextAloneAndDropsAByteOrderMark) {
  // Sixteen characters make both a 128-bit AES key and one cipher block, so the same string can
  // serve as key and initial vector.
  const std::string key = UEncrypt::GetRandomString(16);
  EXPECT_THAT(key, testing::MatchesRegex("[a-zA-Z0-9]{16}"));
  EXPECT_EQ(UEncrypt::EncryptByAES(" \n", key, key), " \n");
  EXPECT_EQ(UEncrypt::DecryptByAES(UEncrypt::EncryptByAES("\uFEFF齿轮", key, key), key, key), "齿轮");
  // An error page in place of cipher text is not Base64 and must throw, not come back as garbage.
  EXPECT_THROW(UEncrypt::DecryptByAES("<html>", key, key), CipherError);
}

TEST(UEncrypt, KeysOfEveryFormAreReadWithAnyLineBreaks) {
  for (const auto& pair : {UEncrypt::CreateKey_PEM_PKCS1(1024), UEncrypt::CreateKey_PEM_PKCS8(1024)}) {
    // Keys pasted with Unix breaks, Windows breaks or none at all must give the same result.
    for (const char* lineBreak : {"\n", "\r\n", ""}) {
      const std::string token = UEncrypt::RSAEncrypt("key", ReplaceAll(pair.publicKey, "\n", lineBreak), "PEM");
      // One 128-byte block in Base64 takes 4 * 43 = 172 characters.
      EXPECT_EQ(token.size(), 172u);
      EXPECT_EQ(UEncrypt::RSADecrypt(token, ReplaceAll(pair.privateKey, "\n", lineBreak), "PEM"), "key");
    }
    const bool isPkcs8 = !Contains(pair.privateKey, "RSA PRIVATE KEY");
    // Reading a key and writing it in its own form must reproduce the text exactly, line breaks
    // included.
    EXPECT_EQ(RSA_PEM::ToPEM(RSA_PEM::FromPEM(pair.privateKey), false, isPkcs8), pair.privateKey);
  }
}

TEST(UEncrypt, TextLongerThanOneBlockIsEncryptedBlockByBlock) {
  const UEncrypt::PemKeyPair pair = UEncrypt::CreateKey_PEM_PKCS1(1024);
  // OAEP padding with SHA-1 takes 42 of the 128 bytes and leaves 86 for text, so 200 bytes split
  // into 86, 86 and 28: three blocks.
  const std::string text(200, 'g');
  const std::string token = UEncrypt::RSAEncrypt(text, pair.publicKey, "PEM");
  EXPECT_EQ(RSA_Unit::Base64DecodeBytes(token)->size(), 3 * 128u);
  EXPECT_EQ(UEncrypt::RSADecrypt(token, pair.privateKey, "PEM"), text);

  // The length is passed explicitly because the second byte is zero and would end a C string.
  EXPECT_EQ(UEncrypt::Base64EncodeBytes(std::string("\xff\x00", 2)), "/wA=");
  EXPECT_FALSE(RSA_Unit::Base64DecodeBytes("not base64!"));
  EXPECT_EQ(RSA_Unit::TextBreak("abcdefg", 3), "abc\ndef\ng");
  EXPECT_EQ(RSA_Unit::TextBreak("", 3), "");
}

TEST(UEncrypt, AMalformedKeySaysWhatIsWrong) {
  const RsaKey key = RsaKey::Generate(1024);
  const std::string open = key.ToDer(RsaKey::Form::Public);
  const std::string secret = key.ToDer(RsaKey::Form::PrivatePkcs8);
  // Puts any key data under any label, so a case can pair a public label with a private key or the
  // reverse.
  const auto pem = [](const std::string& label, const std::string& der) {
    return "-----BEGIN " + label + "-----" + Base64Encode(der) + "-----END " + label + "-----";
  };
  const std::pair<std::string, const char*> cases[] = {
      {"-----BEGIN PUBLIC KEY-----?-----END PUBLIC KEY-----", "PEM内容无效"},
      {Base64Encode(open), "pem需要BEGIN END标头"},
      {pem("PUBLIC KEY", ""), "PEM未能提取到数据"},
      {pem("PUBLIC KEY", "\x30\xff"), "PEM未能提取到数据"},
      {pem("PUBLIC KEY", open.substr(0, 60)), "PEM未能提取到数据"},
      {pem("PUBLIC KEY", secret), "PEM未知格式"},
      {pem("PRIVATE KEY", open), "PEM未知版本"},
      {pem("PRIVATE KEY", std::string(secret).replace(32, 1, "\x07")), "PEM版本无效"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&text = text] { RSA_PEM::FromPEM(text); },
                testing::ThrowsMessage<CipherError>(testing::StrEq(message)));
  }
  // The key itself is sound here; it is the unsupported format name that throws.
  EXPECT_THROW(UEncrypt::RSAEncrypt("key", pem("PUBLIC KEY", open), "XML"), CipherError);
}

}  // namespace
