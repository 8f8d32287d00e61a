#pragma once

#include "glossary/cipher/BlockCipher.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gv {

// 128-bit block layer: initial vector, chaining value, 8-bit CFB and the
// text operations built on it.
class TBlockCipher128 : public TBlockCipher {
 public:
  using TBlock = std::array<std::uint8_t, 16>;

  int BlockSize() const override { return 128; }

  // One 16-byte block; in place allowed.
  virtual void EncryptECB(const std::uint8_t* inData, std::uint8_t* outData) const = 0;
  virtual void DecryptECB(const std::uint8_t* inData, std::uint8_t* outData) const = 0;

  // CV := IV.
  void Reset();

  // 8-bit CFB (segment size 8) over size bytes, advancing CV; in place
  // allowed. This generic version goes through EncryptECB for every byte.
  virtual void EncryptCFB8bit(const std::uint8_t* inData, std::uint8_t* outData, std::size_t size);
  virtual void DecryptCFB8bit(const std::uint8_t* inData, std::uint8_t* outData, std::size_t size);

  // Stored text -> text: Base64-decode, drop an odd last byte, 8-bit CFB
  // decipher, read the bytes as UTF-16LE.
  std::u16string DecryptString(std::u16string_view str);
  // The inverse: UTF-16LE bytes, 8-bit CFB encipher, Base64 with padding.
  std::u16string EncryptString(std::u16string_view str);

  void Burn() override;

  const TBlock& InitVector() const { return IV; }
  const TBlock& ChainValue() const { return CV; }

 protected:
  // Sets IV from initVector, or to E_K(0^128) when it is null, then resets.
  // Needs the key to be set up.
  void SetInitVector(const std::uint8_t* initVector);

  TBlock IV{};
  TBlock CV{};
};

}  // namespace gv
