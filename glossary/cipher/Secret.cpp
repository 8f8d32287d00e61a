#include "glossary/cipher/Secret.h"

#include <cstring>

namespace gv {

void SecureFill(void* data, std::size_t size, std::uint8_t value) noexcept {
#if defined(__GNUC__)
  // The empty statement claims to read the memory, so the fill cannot be
  // dropped as a dead store; memset itself runs at full width.
  std::memset(data, value, size);
  __asm__ __volatile__("" : : "r"(data) : "memory");
#else
  volatile std::uint8_t* p = static_cast<volatile std::uint8_t*>(data);
  for (std::size_t i = 0; i < size; ++i) p[i] = value;
#endif
}

}  // namespace gv
