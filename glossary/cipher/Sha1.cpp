#include "glossary/cipher/Sha1.h"

#include "glossary/cipher/Bytes.h"
#include "glossary/cipher/Secret.h"

#include <bit>
#include <cstring>

namespace gv {

TSha1::~TSha1() {
  if (initialized_) Burn();
}

void TSha1::Init() {
  Burn();
  state_ = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};
  initialized_ = true;
}

void TSha1::Burn() {
  SecureFill(state_.data(), sizeof state_, 0);
  SecureFill(buffer_.data(), sizeof buffer_, 0);
  index_ = 0;
  lenBits_ = 0;
  initialized_ = false;
}

void TSha1::Update(const void* buffer, std::size_t size) {
  CheckInitialized();
  const auto* p = static_cast<const std::uint8_t*>(buffer);
  lenBits_ += static_cast<std::uint64_t>(size) * 8;
  if (index_ != 0) {
    const std::size_t take = size < 64 - index_ ? size : 64 - index_;
    std::memcpy(buffer_.data() + index_, p, take);
    index_ += take;
    p += take;
    size -= take;
    if (index_ < 64) return;
    Compress(buffer_.data());
    index_ = 0;
  }
  for (; size >= 64; size -= 64, p += 64) Compress(p);
  if (size != 0) {
    std::memcpy(buffer_.data(), p, size);
    index_ = size;
  }
}

void TSha1::Final(std::uint8_t* digest) {
  CheckInitialized();
  const std::uint64_t lenBits = lenBits_;
  buffer_[index_++] = 0x80;
  if (index_ > 56) {
    std::memset(buffer_.data() + index_, 0, 64 - index_);
    Compress(buffer_.data());
    index_ = 0;
  }
  std::memset(buffer_.data() + index_, 0, 56 - index_);
  for (int i = 0; i < 8; ++i) buffer_[56 + i] = static_cast<std::uint8_t>(lenBits >> (56 - 8 * i));
  Compress(buffer_.data());
  for (int i = 0; i < 5; ++i) StoreBE32(digest + 4 * i, state_[i]);
  Burn();
}

void TSha1::Compress(const std::uint8_t* block) noexcept {
  std::uint32_t w[16];
  for (int t = 0; t < 16; ++t) w[t] = LoadBE32(block + 4 * t);

  std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3], e = state_[4];

  // The message schedule is kept in a 16-word ring.
  auto schedule = [&w](int t) noexcept {
    const std::uint32_t x = std::rotl(w[(t + 13) & 15] ^ w[(t + 8) & 15] ^ w[(t + 2) & 15] ^ w[t & 15], 1);
    w[t & 15] = x;
    return x;
  };
  auto step = [&](std::uint32_t f, std::uint32_t k, std::uint32_t wt) noexcept {
    const std::uint32_t tmp = std::rotl(a, 5) + f + e + k + wt;
    e = d;
    d = c;
    c = std::rotl(b, 30);
    b = a;
    a = tmp;
  };

  for (int t = 0; t < 16; ++t) step((b & c) | (~b & d), 0x5A827999u, w[t]);
  for (int t = 16; t < 20; ++t) step((b & c) | (~b & d), 0x5A827999u, schedule(t));
  for (int t = 20; t < 40; ++t) step(b ^ c ^ d, 0x6ED9EBA1u, schedule(t));
  for (int t = 40; t < 60; ++t) step((b & c) | (b & d) | (c & d), 0x8F1BBCDCu, schedule(t));
  for (int t = 60; t < 80; ++t) step(b ^ c ^ d, 0xCA62C1D6u, schedule(t));

  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
  state_[4] += e;
  SecureFill(w, sizeof w, 0);
}

}  // namespace gv
