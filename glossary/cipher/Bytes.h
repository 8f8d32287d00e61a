#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace gv {

// Byte chores shared by the cipher and the table generator.

inline std::uint32_t ByteSwap32(std::uint32_t v) noexcept {
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

// Word-wide loads and stores; compilers turn these into one move and a
// byte swap.
inline std::uint32_t LoadBE32(const std::uint8_t* p) noexcept {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::little) v = ByteSwap32(v);
  return v;
}

inline void StoreBE32(std::uint8_t* p, std::uint32_t v) noexcept {
  if constexpr (std::endian::native == std::endian::little) v = ByteSwap32(v);
  std::memcpy(p, &v, sizeof v);
}

// One UTF-16 code unit as two bytes, low byte first.
inline void PutUtf16LE(std::uint8_t* p, char16_t unit) noexcept {
  p[0] = static_cast<std::uint8_t>(unit & 0xFF);
  p[1] = static_cast<std::uint8_t>(unit >> 8);
}

inline char16_t GetUtf16LE(const std::uint8_t* p) noexcept { return static_cast<char16_t>(p[0] | (p[1] << 8)); }

// Value of a hexadecimal digit of either case; -1 for anything else.
constexpr int HexDigitValue(char32_t c) noexcept {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A' + 10);
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a' + 10);
  return -1;
}

}  // namespace gv
