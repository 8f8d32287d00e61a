#pragma once

#include "glossary/cipher/CipherError.h"
#include "glossary/cipher/Hash.h"
#include "glossary/cipher/Secret.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace gv {

// Base of the cipher family: the initialised flag and the key set-up from a
// pass phrase.
class TCipher {
 public:
  TCipher() = default;
  TCipher(const TCipher&) = delete;
  TCipher& operator=(const TCipher&) = delete;
  virtual ~TCipher() = default;

  // Raw key set-up. sizeBits counts key bits; initVector may be null.
  virtual void Init(const std::uint8_t* key, int sizeBits, const std::uint8_t* initVector) = 0;
  // Key set-up from a pass phrase: the key is the digest of THashType over
  // the phrase, cut to the cipher's largest key size.
  template <class THashType>
  void InitStr(std::u16string_view key);
  // Wipes the key material and clears the initialised flag.
  virtual void Burn();
  // In bits.
  virtual int MaxKeySize() const = 0;

  bool Initialized() const { return initialized_; }

 protected:
  void CheckInitialized() const {
    if (!initialized_) ThrowNotInitialized();
  }
  [[noreturn]] static void ThrowNotInitialized();

  bool initialized_ = false;
};

template <class THashType>
void TCipher::InitStr(std::u16string_view key) {
  static_assert(std::is_base_of_v<THash, THashType>, "InitStr needs a hash class");
  if (initialized_) Burn();
  // Large enough for every digest of the family; no heap needed. Filled
  // with 0xFF when it goes, whichever way.
  TSecretBuffer<std::uint8_t, 64, 0xFF> digest(64);
  try {
    THashType hash;
    const int digestBits = hash.DigestSize();
    if (digestBits < 0 || digestBits > static_cast<int>(8 * digest.Size())) throw ECipherError(kMsgHashDigestMemory);
    hash.Init();
    hash.UpdateStr(key);
    hash.Final(digest.Data());
    Init(digest.Data(), std::min(MaxKeySize(), digestBits), nullptr);
  } catch (...) {
    throw ECipherError(kMsgHashDigestMemory);
  }
}

}  // namespace gv
