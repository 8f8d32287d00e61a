#pragma once

#include "glossary/cipher/Cipher.h"

#include <cstdint>

namespace gv {

enum TCipherMode : std::uint8_t { cmCBC, cmCFB8bit, cmCFBblock, cmOFB, cmCTR };

// Block-cipher layer: the chaining-mode setting. The text operations of the
// 128-bit layer always use 8-bit CFB, whatever the setting says.
class TBlockCipher : public TCipher {
 public:
  // In bits.
  virtual int BlockSize() const = 0;

  TCipherMode CipherMode() const { return cipherMode_; }
  void SetCipherMode(TCipherMode mode) { cipherMode_ = mode; }

 protected:
  TCipherMode cipherMode_ = cmCBC;
};

}  // namespace gv
