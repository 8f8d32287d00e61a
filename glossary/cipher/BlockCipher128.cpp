#include "glossary/cipher/BlockCipher128.h"

#include "glossary/cipher/Base64.h"
#include "glossary/cipher/Bytes.h"
#include "glossary/cipher/Secret.h"

#include <cstring>

namespace gv {

namespace {

// Work space for one text: on the stack for the short texts of a glossary.
// It holds plain text, so it wipes itself.
using TTextBytes = TSecretBuffer<std::uint8_t, 512>;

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
  TSecretBuffer<std::uint8_t, 16> t(16);  // key stream
  for (std::size_t i = 0; i < size; ++i) {
    EncryptECB(CV.data(), t.Data());
    const std::uint8_t c = inData[i] ^ t.Data()[0];
    outData[i] = c;
    std::memmove(CV.data(), CV.data() + 1, CV.size() - 1);
    CV[15] = c;
  }
}

void TBlockCipher128::DecryptCFB8bit(const std::uint8_t* inData, std::uint8_t* outData, std::size_t size) {
  CheckInitialized();
  TSecretBuffer<std::uint8_t, 16> t(16);  // key stream
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t c = inData[i];
    EncryptECB(CV.data(), t.Data());
    outData[i] = c ^ t.Data()[0];
    std::memmove(CV.data(), CV.data() + 1, CV.size() - 1);
    CV[15] = c;
  }
}

std::u16string TBlockCipher128::DecryptString(std::u16string_view str) {
  TTextBytes buffer(Base64MaxDecodedSize(str.size()));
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
  TTextBytes buffer(n);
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
