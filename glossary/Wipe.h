#pragma once
#include <string>

#include "glossary/cipher/SecureWipe.h"

namespace gv {

// Overwrites a text that held key material, then empties it.
inline void WipeText(std::u16string& text) {
  SecureFill(text.data(), text.size() * sizeof(char16_t), 0);
  text.clear();
}

}  // namespace gv
