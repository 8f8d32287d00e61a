#include "glossary/cipher/Cipher.h"

namespace gv {

void TCipher::Burn() { initialized_ = false; }

void TCipher::ThrowNotInitialized() { throw ECipherError(kMsgCipherNotInitialized); }

}  // namespace gv
