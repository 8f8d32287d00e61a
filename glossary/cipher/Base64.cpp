#include "glossary/cipher/Base64.h"

#include <array>
#include <utility>

namespace gv {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::uint8_t kPad = 64;
constexpr std::uint8_t kBad = 255;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
  std::array<std::uint8_t, 256> t{};
  t.fill(kBad);
  for (std::uint8_t i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = i;
  t['='] = kPad;
  return t;
}

constexpr std::array<std::uint8_t, 256> kDecode = MakeDecodeTable();

inline std::uint8_t Lookup(char16_t c) noexcept { return c < 256 ? kDecode[c] : kBad; }

std::string Describe(char16_t c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string s = "U+";
  for (int shift = 12; shift >= 0; shift -= 4) s += kHex[(c >> shift) & 0xF];
  if (c >= 0x20 && c < 0x7F) {
    s += " '";
    s += static_cast<char>(c);
    s += '\'';
  }
  return s;
}

}  // namespace

// Whole groups of four are decoded; 1 to 3 characters left over at the end
// are ignored. Once the third character is "=" the group gives one byte and
// its fourth character is not looked at beyond being a Base64 character. A
// malformed group (a character outside the alphabet, any code unit above
// 255, or "=" as first or second character) ends decoding there: the bytes
// of the groups before it are kept, and the rest of the text is ignored.
std::size_t Base64DecodeInto(std::u16string_view text, std::uint8_t* out) noexcept {
  std::size_t n = 0;
  const std::size_t groups = text.size() / 4;
  for (std::size_t g = 0; g < groups; ++g) {
    const char16_t* p = text.data() + 4 * g;
    const std::uint8_t s1 = Lookup(p[0]);
    const std::uint8_t s2 = Lookup(p[1]);
    const std::uint8_t s3 = Lookup(p[2]);
    const std::uint8_t s4 = Lookup(p[3]);
    if (s1 >= kPad || s2 >= kPad || s3 == kBad || s4 == kBad) break;
    out[n++] = static_cast<std::uint8_t>((s1 << 2) | (s2 >> 4));
    if (s3 != kPad) {
      out[n++] = static_cast<std::uint8_t>((s2 << 4) | (s3 >> 2));
      if (s4 != kPad) out[n++] = static_cast<std::uint8_t>((s3 << 6) | s4);
    }
  }
  return n;
}

std::vector<std::uint8_t> Base64DecodeText(std::u16string_view text) {
  std::vector<std::uint8_t> bytes(Base64MaxDecodedSize(text.size()));
  bytes.resize(Base64DecodeInto(text, bytes.data()));
  return bytes;
}

std::u16string Base64EncodeBytes(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  text.reserve((size + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
    text += static_cast<char16_t>(kAlphabet[v >> 18]);
    text += static_cast<char16_t>(kAlphabet[(v >> 12) & 63]);
    text += static_cast<char16_t>(kAlphabet[(v >> 6) & 63]);
    text += static_cast<char16_t>(kAlphabet[v & 63]);
  }
  if (size - i == 1) {
    const std::uint32_t v = std::uint32_t{data[i]} << 16;
    text += static_cast<char16_t>(kAlphabet[v >> 18]);
    text += static_cast<char16_t>(kAlphabet[(v >> 12) & 63]);
    text += u"==";
  } else if (size - i == 2) {
    const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8);
    text += static_cast<char16_t>(kAlphabet[v >> 18]);
    text += static_cast<char16_t>(kAlphabet[(v >> 12) & 63]);
    text += static_cast<char16_t>(kAlphabet[(v >> 6) & 63]);
    text += u'=';
  }
  return text;
}

bool IsWellFormedBase64(std::u16string_view text, std::string* why) {
  auto fail = [why](std::string reason) {
    if (why != nullptr) *why = std::move(reason);
    return false;
  };
  if (text.size() % 4 != 0) return fail("length " + std::to_string(text.size()) + " is not a multiple of 4");
  auto where = [text](std::size_t i) { return "character " + std::to_string(i + 1) + " (" + Describe(text[i]) + ")"; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t v = Lookup(text[i]);
    if (v == kBad) return fail(where(i) + " is not in the Base64 alphabet");
    if (v == kPad) {
      if (i + 2 < text.size()) return fail(where(i) + ": \"=\" is allowed only in the last two places");
      if (i + 1 < text.size() && text[i + 1] != u'=')
        return fail(where(i) + ": \"=\" is followed by a non-padding character");
    }
  }
  return true;
}

}  // namespace gv
