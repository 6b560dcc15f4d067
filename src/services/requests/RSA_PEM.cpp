/*
 * Converts between PEM text and RsaKey. Reading strips the markers, decodes the Base64 and lets
 * FormOf tell which layout the DER has, because RsaKey::FromDer must be told the form. Writing
 * picks a form and label and frames the encoded DER. Problems with the text surface as a
 * CipherError.
 */
#include "services/requests/RSA_PEM.h"

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/net/Encoding.h"

namespace {

using namespace std::string_view_literals;

/// The DER of the algorithm "rsaEncryption", and of the version number that opens a private key.
constexpr std::string_view kRsaAlgorithm = "\x30\x0d\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x01\x01\x05\x00"sv;
constexpr std::string_view kKeyVersion = "\x02\x01\x00"sv;
constexpr char kSequenceTag = 0x30;
constexpr char kOctetStringTag = 0x04;

constexpr std::string_view kMarkerDashes = "-----";
constexpr int kPemLineLength = 64;
constexpr const char* kNoKeyData = "PEM未能提取到数据";

/// What is left of the text without its "-----BEGIN ...-----" and "-----END ...-----".
std::string WithoutMarkers(std::string_view pem) {
  std::string body;
  // Each run of dashes switches between marker and content, so the labels are dropped and the text
  // between them is kept. Line breaks stay in and are left to Base64Decode.
  for (bool inMarker = false;; inMarker = !inMarker) {
    const size_t dashes = pem.find(kMarkerDashes);
    if (!inMarker) body += pem.substr(0, dashes);
    if (dashes == pem.npos) return body;
    pem.remove_prefix(dashes + kMarkerDashes.size());
  }
}

// Leaves `der` untouched on a mismatch, so FormOf can go on to treat the bytes as another form.
bool SkipBytes(std::string_view& der, std::string_view expected) {
  if (!der.starts_with(expected)) return false;
  der.remove_prefix(expected.size());
  return true;
}

/// Moves past the tag and length of a structure, to its content.
void EnterStructure(std::string_view& der, char tag) {
  constexpr size_t kLongLength = 0x80;
  if (der.size() < 2 || der[0] != tag) throw CipherError(kNoKeyData);
  const size_t first = static_cast<unsigned char>(der[1]);
  // A length byte above 0x80 says how many length bytes follow: 0x82 means two, so the header
  // takes 2 + 2 = 4 bytes. Up to 0x80 it takes just 2.
  const size_t headerBytes = 2 + (first > kLongLength ? first - kLongLength : 0);
  if (headerBytes > der.size()) throw CipherError(kNoKeyData);
  der.remove_prefix(headerBytes);
}

/// Reads as far as is needed to tell the forms apart, or to say what is wrong.
RsaKey::Form FormOf(std::string_view pem, std::string_view der) {
  const bool isPublic = Contains(pem, "PUBLIC KEY");
  // "RSA PRIVATE KEY" contains this label too, so the DER, not the label, tells PKCS#1 from
  // PKCS#8.
  if (!isPublic && !Contains(pem, "PRIVATE KEY")) throw CipherError("pem需要BEGIN END标头");

  EnterStructure(der, kSequenceTag);
  if (isPublic) {
    if (!SkipBytes(der, kRsaAlgorithm)) throw CipherError("PEM未知格式");
    return RsaKey::Form::Public;
  }
  if (!SkipBytes(der, kKeyVersion)) throw CipherError("PEM未知版本");
  if (!SkipBytes(der, kRsaAlgorithm)) return RsaKey::Form::PrivatePkcs1;

  // PKCS#8 wraps a PKCS#1 key in an octet string, so the inner key must open with a version as
  // well.
  EnterStructure(der, kOctetStringTag);
  EnterStructure(der, kSequenceTag);
  if (!SkipBytes(der, kKeyVersion)) throw CipherError("PEM版本无效");
  return RsaKey::Form::PrivatePkcs8;
}

// 100 bytes of DER become 136 Base64 characters, on lines of 64, 64 and 8.
std::string FramePem(std::string_view label, std::string_view der) {
  return fmt::format("-----BEGIN {0}-----\n{1}\n-----END {0}-----", label,
                     RSA_Unit::TextBreak(Base64Encode(der), kPemLineLength));
}

}  // namespace

RsaKey RSA_PEM::FromPEM(std::string_view pem) {
  const std::optional<std::string> der = Base64Decode(WithoutMarkers(pem));
  if (!der) throw CipherError("PEM内容无效");
  const std::optional<RsaKey> key = RsaKey::FromDer(*der, FormOf(pem, *der));
  if (!key) throw CipherError(kNoKeyData);
  return *key;
}

std::string RSA_PEM::ToPEM(const RsaKey& rsa, bool convertToPublic, bool usePKCS8) {
  if (convertToPublic || !rsa.IsPrivate()) return FramePem("PUBLIC KEY", rsa.ToDer(RsaKey::Form::Public));
  if (usePKCS8) return FramePem("PRIVATE KEY", rsa.ToDer(RsaKey::Form::PrivatePkcs8));
  return FramePem("RSA PRIVATE KEY", rsa.ToDer(RsaKey::Form::PrivatePkcs1));
}

std::string RSA_Unit::TextBreak(std::string_view text, int line) {
  // A step of 0 would keep the loop below from ending. Otherwise "abcde" with 2 gives "ab", "cd"
  // and "e", with no line feed after the last.
  if (line < 1) return std::string(text);
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size(); start += line) lines.emplace_back(text.substr(start, line));
  return Join(lines, "\n");
}

std::string RSA_Unit::Base64EncodeBytes(std::string_view byts) { return Base64Encode(byts); }

std::optional<std::string> RSA_Unit::Base64DecodeBytes(std::string_view str) { return Base64Decode(str); }
