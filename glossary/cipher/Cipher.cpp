#include "glossary/cipher/Cipher.h"

namespace gv {

void TCipher::Burn()
{
    fInitialized = false;
}

void TCipher::CheckInitialized() const
{
    if (!fInitialized)
        throw ECipherError(kMsgCipherNotInitialized);
}

}  // namespace gv
