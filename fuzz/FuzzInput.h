#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace gv::fuzz {

// Stops the run with a message; libFuzzer then keeps the input as a crash.
inline void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

// Code units the helpers treat specially, reachable with one byte so that a
// short run meets them: the folding table's sources, accented letters it
// leaves alone, capitals that only lower-casing reaches, and white space,
// controls and surrogates that trimming, case mapping and UTF-8 must not mix up.
inline constexpr std::array<char16_t, 64> kNotableUnits = {
    // the 29 sources of the folding table
    u'\u00C5', u'\u00C0', u'\u00E5', u'\u00E2', u'\u00E1', u'\u00E0', u'\u00E3', u'\u00E7', u'\u00C9', u'\u00C8',
    u'\u00E8', u'\u00E9', u'\u00EA', u'\u00EB', u'\u00CE', u'\u00EE', u'\u00EC', u'\u00ED', u'\u00EF', u'\u00F1',
    u'\u00F4', u'\u00F3', u'\u00F6', u'\u00D9', u'\u00F9', u'\u00FB', u'\u00E6', u'\u0153', u'\u0161',
    // accented small letters that stay as they are
    u'\u00E4', u'\u00FC', u'\u00FA', u'\u00F2', u'\u00F5', u'\u00F8', u'\u00FD', u'\u00FF', u'\u017E', u'\u00DF',
    // capitals outside the table: folded only after lower-casing
    u'\u00C1', u'\u00C2', u'\u00C4', u'\u00C7', u'\u00CA', u'\u00CB', u'\u00CD', u'\u00CF', u'\u00D1', u'\u00D3',
    u'\u00D6', u'\u00DA', u'\u00DC', u'\u00C6', u'\u0152', u'\u0160', u'\u0178', u'\u0130', u'\u212A',
    // white space and controls beyond ASCII, surrogate halves
    u'\u00A0', u'\u0085', u'\u2028', u'\uFEFF', char16_t{0xD800}, char16_t{0xDC00}};

// Reads a fuzzer's bytes front to back. A text unit is one byte: 0x00-0x7F
// stand for themselves (so dictionary words and ASCII seeds read as text),
// 0x80-0xBF for one of kNotableUnits, and 0xC0-0xFF announce any code unit in
// the next two bytes, little-endian, lone surrogates included. Reading past
// the end gives zeros and empty texts.
class TFuzzInput final {
 public:
  TFuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool AtEnd() const { return pos_ >= size_; }

  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  std::uint16_t Word() {
    const std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
  }

  char16_t Unit() {
    const std::uint8_t b = Byte();
    if (b < 0x80) return b;
    if (b < 0xC0) return kNotableUnits[b - 0x80];
    return static_cast<char16_t>(Word());
  }

  // At most maxUnits code units.
  std::u16string Text(std::size_t maxUnits) {
    std::u16string text;
    while (text.size() < maxUnits && !AtEnd()) text += Unit();
    return text;
  }

  // A text whose length is given by the next byte.
  std::u16string ShortText() { return Text(Byte()); }

  std::u16string Rest() { return Text(size_); }

  // The remaining bytes as they are.
  std::string RestBytes() {
    std::string bytes(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_);
    pos_ = size_;
    return bytes;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace gv::fuzz
