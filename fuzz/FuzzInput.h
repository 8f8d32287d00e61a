#pragma once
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

// Reads a fuzzer's bytes front to back. Texts are little-endian UTF-16 code
// units, so every code unit, lone surrogates included, can appear. Reading
// past the end gives zeros and empty texts.
class TFuzzInput final {
 public:
  TFuzzInput(const std::uint8_t* data, std::size_t size) : fData(data), fSize(size) {}

  std::uint8_t Byte() { return fPos < fSize ? fData[fPos++] : 0; }

  std::uint16_t Word() {
    const std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
  }

  // At most maxUnits code units.
  std::u16string Text(std::size_t maxUnits) {
    std::u16string text;
    while (text.size() < maxUnits && fSize - fPos >= 2) text += static_cast<char16_t>(Word());
    return text;
  }

  // A text whose length is given by the next byte.
  std::u16string ShortText() { return Text(Byte()); }

  std::u16string Rest() { return Text(fSize); }

 private:
  const std::uint8_t* fData;
  std::size_t fSize;
  std::size_t fPos = 0;
};

}  // namespace gv::fuzz
