#include "glossary/cipher/Cast256.h"

#include "glossary/cipher/Bytes.h"
#include "glossary/cipher/Cast256SBoxes.h"
#include "glossary/cipher/CipherError.h"
#include "glossary/cipher/Secret.h"

#include <bit>
#include <cstring>

namespace gv {

namespace {

using cast256::S1;
using cast256::S2;
using cast256::S3;
using cast256::S4;

// The three round functions; Ia is the most significant byte of I.
inline std::uint32_t F1(std::uint32_t d, std::uint32_t kr, std::uint32_t km) noexcept {
  const std::uint32_t i = std::rotl(km + d, static_cast<int>(kr));
  return ((S1[i >> 24] ^ S2[(i >> 16) & 0xFF]) - S3[(i >> 8) & 0xFF]) + S4[i & 0xFF];
}

inline std::uint32_t F2(std::uint32_t d, std::uint32_t kr, std::uint32_t km) noexcept {
  const std::uint32_t i = std::rotl(km ^ d, static_cast<int>(kr));
  return ((S1[i >> 24] - S2[(i >> 16) & 0xFF]) + S3[(i >> 8) & 0xFF]) ^ S4[i & 0xFF];
}

inline std::uint32_t F3(std::uint32_t d, std::uint32_t kr, std::uint32_t km) noexcept {
  const std::uint32_t i = std::rotl(km - d, static_cast<int>(kr));
  return ((S1[i >> 24] + S2[(i >> 16) & 0xFF]) ^ S3[(i >> 8) & 0xFF]) - S4[i & 0xFF];
}

// The block as the words A, B, C, D, each read big-endian. Kept in local
// variables so that the compiler need not fear they alias the subkeys.
struct TBlockWords {
  std::uint32_t a, b, c, d;
};

inline TBlockWords LoadBlock(const std::uint8_t* p) noexcept {
  return {LoadBE32(p), LoadBE32(p + 4), LoadBE32(p + 8), LoadBE32(p + 12)};
}

inline void StoreBlock(std::uint8_t* p, const TBlockWords& w) noexcept {
  StoreBE32(p, w.a);
  StoreBE32(p + 4, w.b);
  StoreBE32(p + 8, w.c);
  StoreBE32(p + 12, w.d);
}

// Forward quad-round Q(i) and reverse quad-round QBAR(i).
#define GV_CAST256_Q(i)                         \
  c ^= F1(d, kr[4 * (i) + 0], km[4 * (i) + 0]); \
  b ^= F2(c, kr[4 * (i) + 1], km[4 * (i) + 1]); \
  a ^= F3(b, kr[4 * (i) + 2], km[4 * (i) + 2]); \
  d ^= F1(a, kr[4 * (i) + 3], km[4 * (i) + 3])

#define GV_CAST256_QBAR(i)                      \
  d ^= F1(a, kr[4 * (i) + 3], km[4 * (i) + 3]); \
  a ^= F3(b, kr[4 * (i) + 2], km[4 * (i) + 2]); \
  b ^= F2(c, kr[4 * (i) + 1], km[4 * (i) + 1]); \
  c ^= F1(d, kr[4 * (i) + 0], km[4 * (i) + 0])

// Forced inline: the call and the packing of the words into registers for it
// cost about a tenth of a block.
[[gnu::always_inline]] inline TBlockWords EncryptWords(TBlockWords w, const std::uint32_t* kr,
                                                       const std::uint32_t* km) noexcept {
  std::uint32_t a = w.a, b = w.b, c = w.c, d = w.d;
  GV_CAST256_Q(0);
  GV_CAST256_Q(1);
  GV_CAST256_Q(2);
  GV_CAST256_Q(3);
  GV_CAST256_Q(4);
  GV_CAST256_Q(5);
  GV_CAST256_QBAR(6);
  GV_CAST256_QBAR(7);
  GV_CAST256_QBAR(8);
  GV_CAST256_QBAR(9);
  GV_CAST256_QBAR(10);
  GV_CAST256_QBAR(11);
  return {a, b, c, d};
}

inline TBlockWords DecryptWords(TBlockWords w, const std::uint32_t* kr, const std::uint32_t* km) noexcept {
  std::uint32_t a = w.a, b = w.b, c = w.c, d = w.d;
  GV_CAST256_Q(11);
  GV_CAST256_Q(10);
  GV_CAST256_Q(9);
  GV_CAST256_Q(8);
  GV_CAST256_Q(7);
  GV_CAST256_Q(6);
  GV_CAST256_QBAR(5);
  GV_CAST256_QBAR(4);
  GV_CAST256_QBAR(3);
  GV_CAST256_QBAR(2);
  GV_CAST256_QBAR(1);
  GV_CAST256_QBAR(0);
  return {a, b, c, d};
}

#undef GV_CAST256_Q
#undef GV_CAST256_QBAR

// Four independent blocks enciphered round by round together. One block is
// a single chain of dependent table look-ups; running four chains side by
// side lets the CPU overlap them, so four blocks cost far less than four
// times one. The loops over the blocks are unrolled so that each round's
// four look-up chains stand side by side in the code.
// Only the first byte of each block, the top byte of A, is wanted by 8-bit
// CFB, and A's last value needs only A and B of the quad-round before: the
// last quad-round keeps its step into A alone, the one before it its steps
// into A and B (43 of the 48 rounds).
template <int N>
[[gnu::always_inline]] inline void KeyStreamWords(TBlockWords* w, const std::uint32_t* kr,
                                                  const std::uint32_t* km) noexcept {
  for (int i = 0; i < 24; i += 4) {
#pragma GCC unroll 4
    for (int k = 0; k < N; ++k) w[k].c ^= F1(w[k].d, kr[i + 0], km[i + 0]);
#pragma GCC unroll 4
    for (int k = 0; k < N; ++k) w[k].b ^= F2(w[k].c, kr[i + 1], km[i + 1]);
#pragma GCC unroll 4
    for (int k = 0; k < N; ++k) w[k].a ^= F3(w[k].b, kr[i + 2], km[i + 2]);
#pragma GCC unroll 4
    for (int k = 0; k < N; ++k) w[k].d ^= F1(w[k].a, kr[i + 3], km[i + 3]);
  }
  for (int i = 24; i < 40; i += 4) {
#pragma GCC unroll 4
    for (int k = 0; k < N; ++k) w[k].d ^= F1(w[k].a, kr[i + 3], km[i + 3]);
#pragma GCC unroll 4
    for (int k = 0; k < N; ++k) w[k].a ^= F3(w[k].b, kr[i + 2], km[i + 2]);
#pragma GCC unroll 4
    for (int k = 0; k < N; ++k) w[k].b ^= F2(w[k].c, kr[i + 1], km[i + 1]);
#pragma GCC unroll 4
    for (int k = 0; k < N; ++k) w[k].c ^= F1(w[k].d, kr[i + 0], km[i + 0]);
  }
#pragma GCC unroll 4
  for (int k = 0; k < N; ++k) w[k].a ^= F3(w[k].b, kr[42], km[42]);
#pragma GCC unroll 4
  for (int k = 0; k < N; ++k) w[k].b ^= F2(w[k].c, kr[41], km[41]);
#pragma GCC unroll 4
  for (int k = 0; k < N; ++k) w[k].a ^= F3(w[k].b, kr[46], km[46]);
}

// The register after taking in the next n (1 to 3) bytes, whose words are in
// next: a funnel shift by 8 * n bits across the words.
inline TBlockWords ShiftIn(const TBlockWords& r, std::uint32_t next, int n) noexcept {
  const int s = 8 * n;
  return {(r.a << s) | (r.b >> (32 - s)), (r.b << s) | (r.c >> (32 - s)), (r.c << s) | (r.d >> (32 - s)),
          (r.d << s) | (next >> (32 - s))};
}

// Key-schedule constants Tm and Tr for the 24 octaves, precomputed.
struct TScheduleConstants {
  std::uint32_t tm[24][8];
  std::uint32_t tr[24][8];
};

constexpr TScheduleConstants MakeScheduleConstants() {
  TScheduleConstants k{};
  std::uint32_t cm = 0x5A827999u;
  std::uint32_t cr = 19;
  for (int i = 0; i < 24; ++i) {
    for (int j = 0; j < 8; ++j) {
      k.tm[i][j] = cm;
      cm += 0x6ED9EBA1u;
      k.tr[i][j] = cr;
      cr = (cr + 17) & 31;
    }
  }
  return k;
}

constexpr TScheduleConstants kSchedule = MakeScheduleConstants();

// Forward octave W(i) over the key words A..H.
inline void Octave(std::uint32_t* k, int i) noexcept {
  const std::uint32_t* tm = kSchedule.tm[i];
  const std::uint32_t* tr = kSchedule.tr[i];
  k[6] ^= F1(k[7], tr[0], tm[0]);
  k[5] ^= F2(k[6], tr[1], tm[1]);
  k[4] ^= F3(k[5], tr[2], tm[2]);
  k[3] ^= F1(k[4], tr[3], tm[3]);
  k[2] ^= F2(k[3], tr[4], tm[4]);
  k[1] ^= F3(k[2], tr[5], tm[5]);
  k[0] ^= F1(k[1], tr[6], tm[6]);
  k[7] ^= F2(k[0], tr[7], tm[7]);
}

// N successive bytes of 8-bit CFB decipherment: the registers of the N
// bytes are formed from r and the run's ciphertext, enciphered side by side,
// and r moves on by N bytes. w (at least N blocks) holds the states.
template <int N, int M>
[[gnu::always_inline]] inline void DecryptRun(TBlockWords& r, const std::uint8_t* in, std::uint8_t* out,
                                              const std::uint32_t* kr, const std::uint32_t* km,
                                              TBlockWords (&w)[M]) noexcept {
  static_assert(N <= M && (N < 4 || N % 4 == 0));
  constexpr int kWords = (N + 3) / 4;
  std::uint32_t next[kWords];
  if constexpr (N >= 4) {
    for (int q = 0; q < kWords; ++q) next[q] = LoadBE32(in + 4 * q);
  } else {
    next[0] = 0;
    for (int j = 0; j < N; ++j) next[0] |= static_cast<std::uint32_t>(in[j]) << (24 - 8 * j);
  }
  TBlockWords* v = w;
  TBlockWords base = r;
  for (int q = 0; q < kWords; ++q) {
    for (int j = 0; j < 4 && 4 * q + j < N; ++j) v[4 * q + j] = j == 0 ? base : ShiftIn(base, next[q], j);
    if (N >= 4) base = {base.b, base.c, base.d, next[q]};
  }
  KeyStreamWords<N>(v, kr, km);
  for (int j = 0; j < N; ++j) out[j] = static_cast<std::uint8_t>((next[j / 4] >> (24 - 8 * (j % 4))) ^ (v[j].a >> 24));
  if constexpr (N >= 4)
    r = base;
  else
    r = ShiftIn(r, next[0], N);
}

}  // namespace

TCast256::~TCast256() {
  if (initialized_) Burn();
}

void TCast256::Init(const std::uint8_t* key, int sizeBits, const std::uint8_t* initVector) {
  if (initialized_) Burn();
  if (sizeBits <= 0 || sizeBits % 4 != 0 || sizeBits > kMaxKeySizeBits) throw ECipherError(kMsgInvalidKeySize);
  initialized_ = true;

  // Shorter keys are padded with zero bytes to 256 bits.
  // Both work buffers are filled with 0xFF when they go.
  TSecretBuffer<std::uint8_t, 32, 0xFF> work(32);
  std::memset(work.Data(), 0, work.Size());
  std::memcpy(work.Data(), key, static_cast<std::size_t>(sizeBits / 8));
  TSecretBuffer<std::uint32_t, 8, 0xFF> words(8);
  std::uint32_t* k = words.Data();
  for (int j = 0; j < 8; ++j) k[j] = LoadBE32(work.Data() + 4 * j);
  for (int i = 0; i < 12; ++i) {
    Octave(k, 2 * i);
    Octave(k, 2 * i + 1);
    Kr[4 * i + 0] = k[0] & 31;
    Kr[4 * i + 1] = k[2] & 31;
    Kr[4 * i + 2] = k[4] & 31;
    Kr[4 * i + 3] = k[6] & 31;
    Km[4 * i + 0] = k[7];
    Km[4 * i + 1] = k[5];
    Km[4 * i + 2] = k[3];
    Km[4 * i + 3] = k[1];
  }
  SetInitVector(initVector);
}

void TCast256::Burn() {
  SecureFill(Kr.data(), sizeof Kr, 0xFF);
  SecureFill(Km.data(), sizeof Km, 0xFF);
  TBlockCipher128::Burn();
}

void TCast256::EncryptECB(const std::uint8_t* inData, std::uint8_t* outData) const {
  CheckInitialized();
  StoreBlock(outData, EncryptWords(LoadBlock(inData), Kr.data(), Km.data()));
}

void TCast256::DecryptECB(const std::uint8_t* inData, std::uint8_t* outData) const {
  CheckInitialized();
  StoreBlock(outData, DecryptWords(LoadBlock(inData), Kr.data(), Km.data()));
}

// The shift register lives in four big-endian words: shifting CV left by one
// byte and appending a byte is a funnel shift across the words, and the
// key-stream byte E_K(CV)[0] is the top byte of the first output word.
void TCast256::EncryptCFB8bit(const std::uint8_t* inData, std::uint8_t* outData, std::size_t size) {
  CheckInitialized();
  TBlockWords r = LoadBlock(CV.data());
  const std::uint32_t* kr = Kr.data();
  const std::uint32_t* km = Km.data();
  TBlockWords t{};  // key stream: wiped at the end
  for (std::size_t i = 0; i < size; ++i) {
    t = EncryptWords(r, kr, km);
    const std::uint8_t c = inData[i] ^ static_cast<std::uint8_t>(t.a >> 24);
    outData[i] = c;
    r.a = (r.a << 8) | (r.b >> 24);
    r.b = (r.b << 8) | (r.c >> 24);
    r.c = (r.c << 8) | (r.d >> 24);
    r.d = (r.d << 8) | c;
  }
  SecureFill(&t, sizeof t, 0);
  StoreBlock(CV.data(), r);
}

// In decipherment every ciphertext byte is known up front, so the register
// for byte j is simply bytes j .. j + 15 of IV || ciphertext: the blocks of
// successive bytes do not depend on each other and are enciphered together,
// four at a time (more run out of registers). The ciphertext bytes of a run are read
// before any output is written, which keeps in-place calls right.
void TCast256::DecryptCFB8bit(const std::uint8_t* inData, std::uint8_t* outData, std::size_t size) {
  CheckInitialized();
  TBlockWords r = LoadBlock(CV.data());
  TBlockWords w[4]{};  // inner cipher states and key stream: wiped at the end
  std::size_t i = 0;
  for (; i + 4 <= size; i += 4) DecryptRun<4>(r, inData + i, outData + i, Kr.data(), Km.data(), w);
  switch (size - i) {
    case 3:
      DecryptRun<3>(r, inData + i, outData + i, Kr.data(), Km.data(), w);
      break;
    case 2:
      DecryptRun<2>(r, inData + i, outData + i, Kr.data(), Km.data(), w);
      break;
    case 1:
      DecryptRun<1>(r, inData + i, outData + i, Kr.data(), Km.data(), w);
      break;
    default:
      break;
  }
  SecureFill(w, sizeof w, 0);
  StoreBlock(CV.data(), r);
}

}  // namespace gv
