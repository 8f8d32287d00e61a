#include "glossary/cipher/BlockCipher128.h"

#include "glossary/cipher/Base64.h"
#include "glossary/cipher/Bytes.h"
#include "glossary/cipher/SecureWipe.h"

#include <cstring>
#include <vector>

namespace gv {

namespace {

// Work space for one text: on the stack for the short texts of a glossary,
// on the heap only for long ones. It holds plain text, so it is wiped
// before it is given back.
class TByteBuffer final {
 public:
  explicit TByteBuffer(std::size_t size) : size_(size) {
    if (size > small_.size()) {
      large_.resize(size);
      data_ = large_.data();
    }
  }
  TByteBuffer(const TByteBuffer&) = delete;
  TByteBuffer& operator=(const TByteBuffer&) = delete;
  ~TByteBuffer() { SecureFill(data_, size_, 0); }

  std::uint8_t* Data() { return data_; }

 private:
  std::array<std::uint8_t, 512> small_;
  std::vector<std::uint8_t> large_;
  std::uint8_t* data_ = small_.data();
  std::size_t size_;
};

}  // namespace

void TBlockCipher128::Reset() {
  CheckInitialized();
  CV = IV;
}

void TBlockCipher128::SetInitVector(const std::uint8_t* initVector) {
  if (initVector != nullptr) {
    std::memcpy(IV.data(), initVector, IV.size());
  } else {
    IV.fill(0);
    EncryptECB(IV.data(), IV.data());
  }
  Reset();
}

void TBlockCipher128::EncryptCFB8bit(const std::uint8_t* inData, std::uint8_t* outData, std::size_t size) {
  CheckInitialized();
  TBlock t;
  for (std::size_t i = 0; i < size; ++i) {
    EncryptECB(CV.data(), t.data());
    const std::uint8_t c = inData[i] ^ t[0];
    outData[i] = c;
    std::memmove(CV.data(), CV.data() + 1, CV.size() - 1);
    CV[15] = c;
  }
  SecureFill(t.data(), t.size(), 0);
}

void TBlockCipher128::DecryptCFB8bit(const std::uint8_t* inData, std::uint8_t* outData, std::size_t size) {
  CheckInitialized();
  TBlock t;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t c = inData[i];
    EncryptECB(CV.data(), t.data());
    outData[i] = c ^ t[0];
    std::memmove(CV.data(), CV.data() + 1, CV.size() - 1);
    CV[15] = c;
  }
  SecureFill(t.data(), t.size(), 0);
}

std::u16string TBlockCipher128::DecryptString(std::u16string_view str) {
  TByteBuffer buffer(Base64MaxDecodedSize(str.size()));
  std::uint8_t* bytes = buffer.Data();
  // An odd last byte cannot form a code unit and is dropped.
  const std::size_t n = Base64DecodeInto(str, bytes) & ~std::size_t{1};
  DecryptCFB8bit(bytes, bytes, n);
  std::u16string result(n / 2, u'\0');
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = GetUtf16LE(bytes + 2 * i);
  return result;
}

std::u16string TBlockCipher128::EncryptString(std::u16string_view str) {
  const std::size_t n = 2 * str.size();
  TByteBuffer buffer(n);
  std::uint8_t* bytes = buffer.Data();
  for (std::size_t i = 0; i < str.size(); ++i) PutUtf16LE(bytes + 2 * i, str[i]);
  EncryptCFB8bit(bytes, bytes, n);
  return Base64EncodeBytes(bytes, n);
}

void TBlockCipher128::Burn() {
  SecureFill(IV.data(), IV.size(), 0xFF);
  SecureFill(CV.data(), CV.size(), 0xFF);
  TBlockCipher::Burn();
}

}  // namespace gv
