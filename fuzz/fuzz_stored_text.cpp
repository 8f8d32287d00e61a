// Stored texts: Base64 decoding and checking, and deciphering in both modes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "glossary/cipher/Base64.h"
#include "glossary/StoredText.h"

namespace {

using gv::fuzz::Require;

std::size_t TrailingPadding(const std::u16string& text) {
  std::size_t n = 0;
  while (n < text.size() && text[text.size() - 1 - n] == u'=') ++n;
  return n;
}

void CheckBase64(const std::u16string& text, const std::vector<std::uint8_t>& bytes) {
  std::string why;
  const bool wellFormed = gv::IsWellFormedBase64(text, &why);
  Require(wellFormed == why.empty(), "a reason is given exactly when the text is not well formed");
  Require(bytes.size() <= gv::Base64MaxDecodedSize(text.size()), "decoded size within the bound");
  if (wellFormed) {
    Require(TrailingPadding(text) <= 2, "at most two padding characters");
    Require(bytes.size() == text.size() / 4 * 3 - TrailingPadding(text), "a well-formed text decodes whole");
  }
  const std::u16string encoded = gv::Base64EncodeBytes(bytes.data(), bytes.size());
  Require(gv::IsWellFormedBase64(encoded), "encoding gives a well-formed text");
  Require(gv::Base64DecodeText(encoded) == bytes, "bytes survive encoding and decoding");
  // Only the unused low bits of the last group may differ.
  if (wellFormed) Require(encoded.size() == text.size(), "re-encoding a well-formed text keeps its length");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::fuzz::TFuzzInput in(data, size);
  const std::uint8_t flags = in.Byte();
  const std::u16string prefix = (flags & 1) ? std::u16string(u"5IFQ81kbo4") : in.Text(in.Byte() % 80);
  std::u16string suffix = in.Text(in.Byte() % 24);
  if (suffix.empty()) suffix = u"\u0037\u0037\u00F9\u00BC";
  const std::u16string text = in.Rest();

  const std::vector<std::uint8_t> bytes = gv::Base64DecodeText(text);
  CheckBase64(text, bytes);

  // Plain mode only turns the line-break marker into CR LF.
  const std::u16string plain = gv::DecryptThis(text, prefix, u"");
  if (text.find(u'#') == std::u16string::npos) Require(plain == text, "plain mode leaves a text without markers alone");
  Require(plain.size() <= text.size(), "plain mode never lengthens a text");

  // Cipher mode: one character for each two decoded bytes, and 8-bit CFB is
  // a byte-for-byte bijection, so enciphering the result gives the bytes back.
  const std::u16string deciphered = gv::DecryptThis(text, prefix, suffix);
  Require(deciphered.size() == bytes.size() / 2, "an odd last byte is dropped");
  const std::u16string restored = gv::EncryptThis(deciphered, prefix, suffix);
  Require(restored == gv::Base64EncodeBytes(bytes.data(), bytes.size() / 2 * 2),
          "enciphering a deciphered text gives the stored bytes back");

  // Round trips of the text itself as plain text.
  const std::u16string stored = gv::EncryptThis(text, prefix, suffix);
  Require(gv::IsWellFormedBase64(stored), "a stored text is well-formed Base64");
  Require(stored.empty() == text.empty(), "only the empty text is stored empty");
  Require(gv::DecryptThis(stored, prefix, suffix) == text, "cipher-mode round trip");
  if (text.find(u'\r') == std::u16string::npos && text.find(u"#13#10") == std::u16string::npos)
    Require(gv::DecryptThis(gv::EncryptThis(text, prefix, u""), prefix, u"") == text, "plain-mode round trip");
  return 0;
}
