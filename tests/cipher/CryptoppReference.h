#pragma once

// The same constructions built from crypto++ parts, as an independent
// reference for the cross-checks.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gv::test::ref {

using TKey = std::array<std::uint8_t, 20>;
using TBlock = std::array<std::uint8_t, 16>;

std::vector<std::uint8_t> Utf16LeBytes(std::u16string_view text);
std::u16string FromUtf16LeBytes(const std::vector<std::uint8_t>& bytes);

std::array<std::uint8_t, 20> Sha1(const std::uint8_t* data, std::size_t size);
// First 160 bits of SHA-1 over the UTF-16LE bytes of the pass phrase.
TKey KeyFromPassPhrase(std::u16string_view passPhrase);

TBlock EncryptBlock(const std::vector<std::uint8_t>& key, const TBlock& block);
TBlock DecryptBlock(const std::vector<std::uint8_t>& key, const TBlock& block);

std::vector<std::uint8_t> Cfb8Encrypt(const std::vector<std::uint8_t>& key, const TBlock& iv,
                                      const std::vector<std::uint8_t>& data);
std::vector<std::uint8_t> Cfb8Decrypt(const std::vector<std::uint8_t>& key, const TBlock& iv,
                                      const std::vector<std::uint8_t>& data);

std::u16string Base64Encode(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> Base64Decode(std::u16string_view text);

// Whole stored-text path: key from the pass phrase, IV = E_K(0^128),
// 8-bit CFB, Base64.
std::u16string EncryptText(std::u16string_view text, std::u16string_view passPhrase);
std::u16string DecryptText(std::u16string_view stored, std::u16string_view passPhrase);

}  // namespace gv::test::ref
