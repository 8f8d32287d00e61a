#pragma once

#include "glossary/cipher/Hash.h"

#include <array>
#include <cstdint>

namespace gv {

// SHA-1 (FIPS 180-4).
class TSha1 final : public THash {
 public:
  static constexpr int kDigestSizeBits = 160;

  TSha1() = default;
  ~TSha1() override;

  void Init() override;
  void Update(const void* buffer, std::size_t size) override;
  void Final(std::uint8_t* digest) override;
  void Burn() override;
  int DigestSize() const override { return kDigestSizeBits; }

 private:
  void Compress(const std::uint8_t* block) noexcept;

  std::array<std::uint32_t, 5> state_{};
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t index_ = 0;
  std::uint64_t lenBits_ = 0;
};

}  // namespace gv
