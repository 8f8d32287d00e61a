#include "glossary/cipher/Hash.h"

#include "glossary/cipher/Bytes.h"
#include "glossary/cipher/CipherError.h"
#include "glossary/cipher/Secret.h"

namespace gv {

void THash::UpdateStr(std::u16string_view str) {
  // The text is usually a pass phrase: convert in small chunks on the stack
  // and wipe the copy afterwards.
  constexpr std::size_t kChunkBytes = 128;
  TSecretBuffer<std::uint8_t, kChunkBytes> bytes(kChunkBytes);
  constexpr std::size_t kUnitsPerChunk = kChunkBytes / 2;
  while (!str.empty()) {
    const std::size_t n = str.size() < kUnitsPerChunk ? str.size() : kUnitsPerChunk;
    for (std::size_t i = 0; i < n; ++i) PutUtf16LE(bytes.Data() + 2 * i, str[i]);
    Update(bytes.Data(), 2 * n);
    str.remove_prefix(n);
  }
}

void THash::CheckInitialized() const {
  if (!initialized_) throw ECipherError(kMsgHashNotInitialized);
}

}  // namespace gv
