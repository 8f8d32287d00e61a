#include "glossary/cipher/HexToString.h"

#include "glossary/cipher/Bytes.h"

namespace gv {

namespace {

// Anything that is not a hexadecimal digit counts as 0.
unsigned DigitOrZero(char16_t c) noexcept {
  const int v = HexDigitValue(c);
  return v < 0 ? 0u : static_cast<unsigned>(v);
}

}  // namespace

std::u16string HexToString(std::u16string_view hex) {
  std::u16string result;
  result.reserve((hex.size() + 1) / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = DigitOrZero(hex[i]);
    if (i + 1 < hex.size()) value = value * 16 + DigitOrZero(hex[i + 1]);
    result += static_cast<char16_t>(value);
  }
  return result;
}

}  // namespace gv
