#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gv {

// Base64 with the RFC 4648 alphabet ("A"-"Z", "a"-"z", "0"-"9", "+", "/")
// and "=" as padding.

// Upper bound of the decoded size of a text of textLength code units.
constexpr std::size_t Base64MaxDecodedSize(std::size_t textLength) { return textLength / 4 * 3; }

// Decodes into out, which must hold Base64MaxDecodedSize(text.size())
// bytes; returns the number of bytes written.
std::size_t Base64DecodeInto(std::u16string_view text, std::uint8_t* out) noexcept;

std::vector<std::uint8_t> Base64DecodeText(std::u16string_view text);

// With "=" padding, without line breaks.
std::u16string Base64EncodeBytes(const std::uint8_t* data, std::size_t size);

// Strict check of a stored text: length a multiple of 4, alphabet characters
// only, and "=" only as the trailing padding of the last group (at most
// two). On failure *why, if given, says what is wrong.
bool IsWellFormedBase64(std::u16string_view text, std::string* why = nullptr);

}  // namespace gv
