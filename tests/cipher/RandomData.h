#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace gv::test {

// Seeded generator so every run checks the same cases.
class TRandomData final {
 public:
  explicit TRandomData(std::uint32_t seed) : engine_(seed) {}

  std::size_t Size(std::size_t lo, std::size_t hi) {
    return std::uniform_int_distribution<std::size_t>(lo, hi)(engine_);
  }

  std::vector<std::uint8_t> Bytes(std::size_t n) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> v(n);
    for (auto& b : v) b = static_cast<std::uint8_t>(byte(engine_));
    return v;
  }

  // Any code units, surrogates included: the cipher works on code units.
  std::u16string Text(std::size_t n, char16_t maxUnit = 0xFFFF) {
    std::uniform_int_distribution<int> unit(0, maxUnit);
    std::u16string s(n, u'\0');
    for (auto& c : s) c = static_cast<char16_t>(unit(engine_));
    return s;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace gv::test
