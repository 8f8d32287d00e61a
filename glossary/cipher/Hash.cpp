#include "glossary/cipher/Hash.h"

#include "glossary/cipher/Bytes.h"
#include "glossary/cipher/CipherError.h"
#include "glossary/cipher/SecureWipe.h"

#include <array>

namespace gv {

void THash::UpdateStr(std::u16string_view str) {
  // The text is usually a pass phrase: convert in small chunks on the stack
  // and wipe the copy afterwards.
  std::array<std::uint8_t, 128> bytes;
  constexpr std::size_t kUnitsPerChunk = bytes.size() / 2;
  try {
    while (!str.empty()) {
      const std::size_t n = str.size() < kUnitsPerChunk ? str.size() : kUnitsPerChunk;
      for (std::size_t i = 0; i < n; ++i) PutUtf16LE(bytes.data() + 2 * i, str[i]);
      Update(bytes.data(), 2 * n);
      str.remove_prefix(n);
    }
  } catch (...) {
    SecureFill(bytes.data(), bytes.size(), 0);
    throw;
  }
  SecureFill(bytes.data(), bytes.size(), 0);
}

void THash::CheckInitialized() const {
  if (!initialized_) throw ECipherError(kMsgHashNotInitialized);
}

}  // namespace gv
