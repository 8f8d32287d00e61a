#include "CryptoppReference.h"

#include <crypto++/base64.h>
#include <crypto++/cast.h>
#include <crypto++/filters.h>
#include <crypto++/modes.h>
#include <crypto++/sha.h>

namespace gv::test::ref {

namespace {

std::vector<std::uint8_t> KeyBytes(const TKey& key) { return {key.begin(), key.end()}; }

std::string Narrow(std::u16string_view text) {
  std::string s;
  for (char16_t c : text) s += static_cast<char>(c);
  return s;
}

}  // namespace

std::vector<std::uint8_t> Utf16LeBytes(std::u16string_view text) {
  std::vector<std::uint8_t> bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  return bytes;
}

std::u16string FromUtf16LeBytes(const std::vector<std::uint8_t>& bytes) {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) text += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
  return text;
}

std::array<std::uint8_t, 20> Sha1(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, 20> digest{};
  CryptoPP::SHA1().CalculateDigest(digest.data(), data, size);
  return digest;
}

TKey KeyFromPassPhrase(std::u16string_view passPhrase) {
  const std::vector<std::uint8_t> bytes = Utf16LeBytes(passPhrase);
  return Sha1(bytes.data(), bytes.size());
}

TBlock EncryptBlock(const std::vector<std::uint8_t>& key, const TBlock& block) {
  TBlock out{};
  CryptoPP::CAST256::Encryption(key.data(), key.size()).ProcessBlock(block.data(), out.data());
  return out;
}

TBlock DecryptBlock(const std::vector<std::uint8_t>& key, const TBlock& block) {
  TBlock out{};
  CryptoPP::CAST256::Decryption(key.data(), key.size()).ProcessBlock(block.data(), out.data());
  return out;
}

std::vector<std::uint8_t> Cfb8Encrypt(const std::vector<std::uint8_t>& key, const TBlock& iv,
                                      const std::vector<std::uint8_t>& data) {
  CryptoPP::CFB_Mode<CryptoPP::CAST256>::Encryption cfb(key.data(), key.size(), iv.data(), 1);
  std::vector<std::uint8_t> out(data.size());
  cfb.ProcessData(out.data(), data.data(), data.size());
  return out;
}

std::vector<std::uint8_t> Cfb8Decrypt(const std::vector<std::uint8_t>& key, const TBlock& iv,
                                      const std::vector<std::uint8_t>& data) {
  CryptoPP::CFB_Mode<CryptoPP::CAST256>::Decryption cfb(key.data(), key.size(), iv.data(), 1);
  std::vector<std::uint8_t> out(data.size());
  cfb.ProcessData(out.data(), data.data(), data.size());
  return out;
}

std::u16string Base64Encode(const std::vector<std::uint8_t>& bytes) {
  std::string encoded;
  CryptoPP::StringSource source(bytes.data(), bytes.size(), true,
                                new CryptoPP::Base64Encoder(new CryptoPP::StringSink(encoded), false));
  return {encoded.begin(), encoded.end()};
}

std::vector<std::uint8_t> Base64Decode(std::u16string_view text) {
  std::string decoded;
  CryptoPP::StringSource source(Narrow(text), true, new CryptoPP::Base64Decoder(new CryptoPP::StringSink(decoded)));
  return {decoded.begin(), decoded.end()};
}

std::u16string EncryptText(std::u16string_view text, std::u16string_view passPhrase) {
  const std::vector<std::uint8_t> key = KeyBytes(KeyFromPassPhrase(passPhrase));
  const TBlock iv = EncryptBlock(key, TBlock{});
  return Base64Encode(Cfb8Encrypt(key, iv, Utf16LeBytes(text)));
}

std::u16string DecryptText(std::u16string_view stored, std::u16string_view passPhrase) {
  const std::vector<std::uint8_t> key = KeyBytes(KeyFromPassPhrase(passPhrase));
  const TBlock iv = EncryptBlock(key, TBlock{});
  std::vector<std::uint8_t> bytes = Base64Decode(stored);
  bytes.resize(bytes.size() / 2 * 2);
  return FromUtf16LeBytes(Cfb8Decrypt(key, iv, bytes));
}

}  // namespace gv::test::ref
