#include "glossary/cipher/Cipher.h"

namespace gv {

void TCipher::Burn()
{
    fInitialized = false;
}

void TCipher::ThrowNotInitialized()
{
    throw ECipherError(kMsgCipherNotInitialized);
}

}  // namespace gv
