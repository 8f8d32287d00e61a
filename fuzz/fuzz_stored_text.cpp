// Stored texts: Base64 decoding and checking, deciphering in both modes, and
// the enciphered path against the same construction built from crypto++.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CryptoppReference.h"
#include "fuzz/FuzzInput.h"
#include "glossary/cipher/Base64.h"
#include "glossary/StoredText.h"

namespace {

using gv::fuzz::Require;
namespace ref = gv::test::ref;

// The only calls into the stored-text path.
std::u16string Decipher(std::u16string_view stored, std::u16string_view prefix, std::u16string_view suffix) {
  return gv::DecryptThis(stored, prefix, suffix);
}
std::u16string Encipher(std::u16string_view text, std::u16string_view prefix, std::u16string_view suffix) {
  return gv::EncryptThis(text, prefix, suffix);
}

// Ours against crypto++ both ways: SHA-1 key from prefix + suffix as UTF-16LE,
// CAST-256, IV = E_K(0), 8-bit CFB, Base64.
void CheckAgainstReference(const std::u16string& text, const std::u16string& stored, const std::u16string& prefix,
                           const std::u16string& suffix) {
  const std::u16string phrase = prefix + suffix;
  const std::u16string ours = Encipher(text, prefix, suffix);
  const std::u16string theirs = ref::EncryptText(text, phrase);
  Require(ours == theirs, "enciphering gives the reference's stored text");
  Require(ref::DecryptText(ours, phrase) == text, "the reference deciphers our stored text");
  Require(Decipher(theirs, prefix, suffix) == text, "we decipher the reference's stored text");
  if (gv::IsWellFormedBase64(stored))
    Require(Decipher(stored, prefix, suffix) == ref::DecryptText(stored, phrase),
            "any well-formed stored text deciphers as the reference deciphers it");
}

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

  CheckAgainstReference(text, text, prefix, suffix);

  const std::vector<std::uint8_t> bytes = gv::Base64DecodeText(text);
  CheckBase64(text, bytes);

  // Plain mode only turns the line-break marker into CR LF.
  const std::u16string plain = Decipher(text, prefix, u"");
  if (text.find(u'#') == std::u16string::npos) Require(plain == text, "plain mode leaves a text without markers alone");
  Require(plain.size() <= text.size(), "plain mode never lengthens a text");

  // Cipher mode: one character for each two decoded bytes, and 8-bit CFB is
  // a byte-for-byte bijection, so enciphering the result gives the bytes back.
  const std::u16string deciphered = Decipher(text, prefix, suffix);
  Require(deciphered.size() == bytes.size() / 2, "an odd last byte is dropped");
  const std::u16string restored = Encipher(deciphered, prefix, suffix);
  Require(restored == gv::Base64EncodeBytes(bytes.data(), bytes.size() / 2 * 2),
          "enciphering a deciphered text gives the stored bytes back");

  // Round trips of the text itself as plain text.
  const std::u16string stored = Encipher(text, prefix, suffix);
  Require(gv::IsWellFormedBase64(stored), "a stored text is well-formed Base64");
  Require(stored.empty() == text.empty(), "only the empty text is stored empty");
  Require(Decipher(stored, prefix, suffix) == text, "cipher-mode round trip");
  if (text.find(u'\r') == std::u16string::npos && text.find(u"#13#10") == std::u16string::npos)
    Require(Decipher(Encipher(text, prefix, u""), prefix, u"") == text, "plain-mode round trip");
  return 0;
}
