#pragma once

#include "glossary/cipher/BlockCipher128.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace gv {

// CAST-256 (RFC 2612): 128-bit block, keys of up to 256 bits, 48 rounds.
class TCast256 final : public TBlockCipher128 {
 public:
  using TSubkeys = std::array<std::uint32_t, 48>;

  static constexpr int kMaxKeySizeBits = 256;

  TCast256() = default;
  ~TCast256() override;

  // Accepts sizes of 4 to 256 bits in steps of 4; the first sizeBits / 8
  // bytes of key are used and zero-padded to 256 bits.
  void Init(const std::uint8_t* key, int sizeBits, const std::uint8_t* initVector) override;
  // Overwrites Kr, Km, IV and CV with 0xFF and clears the initialised flag.
  void Burn() override;
  int MaxKeySize() const override { return kMaxKeySizeBits; }

  void EncryptECB(const std::uint8_t* inData, std::uint8_t* outData) const override;
  void DecryptECB(const std::uint8_t* inData, std::uint8_t* outData) const override;

  // Same results as the generic versions, with the shift register held in
  // words and no virtual call per byte.
  void EncryptCFB8bit(const std::uint8_t* inData, std::uint8_t* outData, std::size_t size) override;
  void DecryptCFB8bit(const std::uint8_t* inData, std::uint8_t* outData, std::size_t size) override;

  const TSubkeys& RotationKeys() const { return Kr; }
  const TSubkeys& MaskingKeys() const { return Km; }

 private:
  // Kr[4 * i + j] and Km[4 * i + j] belong to quad-round i.
  TSubkeys Kr{};
  TSubkeys Km{};
};

}  // namespace gv
