#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gv {

// Base of the hash family: Init, any number of Updates, Final. Final writes
// DigestSize() / 8 bytes and burns the state.
class THash {
 public:
  THash() = default;
  THash(const THash&) = delete;
  THash& operator=(const THash&) = delete;
  virtual ~THash() = default;

  virtual void Init() = 0;
  virtual void Update(const void* buffer, std::size_t size) = 0;
  virtual void Final(std::uint8_t* digest) = 0;
  virtual void Burn() = 0;
  // In bits.
  virtual int DigestSize() const = 0;

  // Hashes the code units as UTF-16LE bytes, two per unit, no terminator.
  void UpdateStr(std::u16string_view str);

  bool Initialized() const { return initialized_; }

 protected:
  void CheckInitialized() const;

  bool initialized_ = false;
};

}  // namespace gv
