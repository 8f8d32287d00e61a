#include "glossary/cipher/Cast256.h"

#include "CryptoppReference.h"
#include "RandomData.h"
#include "VectorFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

namespace gv {
namespace {

using TBlock = TBlockCipher128::TBlock;

TBlock ToBlock(const std::vector<std::uint8_t>& bytes) {
  TBlock b{};
  std::copy_n(bytes.begin(), b.size(), b.begin());
  return b;
}

std::string Hex(const TBlock& b) { return test::ToHex(b.data(), b.size()); }

void InitRaw(TCast256& cipher, const std::vector<std::uint8_t>& key, const std::uint8_t* iv = nullptr) {
  cipher.Init(key.data(), static_cast<int>(key.size() * 8), iv);
}

TEST(Cast256, Rfc2612Vectors) {
  const auto records = test::LoadVectors("cast256.txt");
  ASSERT_EQ(records.size(), 3u);
  for (const auto& r : records) {
    SCOPED_TRACE("key " + r.at("key"));
    const std::vector<std::uint8_t> key = test::FromHex(r.at("key"));
    const TBlock plain = ToBlock(test::FromHex(r.at("plain")));
    TCast256 cipher;
    InitRaw(cipher, key);

    TBlock out{};
    cipher.EncryptECB(plain.data(), out.data());
    EXPECT_EQ(Hex(out), r.at("cipher"));
    cipher.DecryptECB(out.data(), out.data());
    EXPECT_EQ(Hex(out), r.at("plain"));

    // The reference agrees with the document, so the two agree for a reason.
    EXPECT_EQ(Hex(test::ref::EncryptBlock(key, plain)), r.at("cipher"));
  }
}

// Every key length the reference accepts, 160 bits (our use) among them.
TEST(Cast256, RandomKeysAndBlocksMatchReference) {
  test::TRandomData rnd(2612);
  for (std::size_t keyBytes : {16u, 20u, 24u, 28u, 32u}) {
    for (int n = 0; n < 50; ++n) {
      const std::vector<std::uint8_t> key = rnd.Bytes(keyBytes);
      const TBlock plain = ToBlock(rnd.Bytes(16));
      TCast256 cipher;
      InitRaw(cipher, key);

      TBlock enc{};
      cipher.EncryptECB(plain.data(), enc.data());
      ASSERT_EQ(Hex(enc), Hex(test::ref::EncryptBlock(key, plain))) << keyBytes * 8 << "-bit key";
      TBlock dec{};
      cipher.DecryptECB(plain.data(), dec.data());
      ASSERT_EQ(Hex(dec), Hex(test::ref::DecryptBlock(key, plain))) << keyBytes * 8 << "-bit key";
    }
  }
}

TEST(Cast256, ShortKeysAreZeroPaddedTo256Bits) {
  test::TRandomData rnd(5);
  const std::vector<std::uint8_t> key = rnd.Bytes(32);
  for (int bits : {8, 12, 64, 136, 160, 252}) {
    SCOPED_TRACE(bits);
    std::vector<std::uint8_t> padded(32, 0);
    std::copy_n(key.begin(), bits / 8, padded.begin());
    TCast256 shortKey;
    shortKey.Init(key.data(), bits, nullptr);
    TCast256 fullKey;
    InitRaw(fullKey, padded);
    EXPECT_EQ(shortKey.RotationKeys(), fullKey.RotationKeys());
    EXPECT_EQ(shortKey.MaskingKeys(), fullKey.MaskingKeys());
    EXPECT_EQ(Hex(shortKey.InitVector()), Hex(fullKey.InitVector()));
  }
}

TEST(Cast256, RotationSubkeysAreFiveBits) {
  test::TRandomData rnd(6);
  TCast256 cipher;
  InitRaw(cipher, rnd.Bytes(20));
  for (std::uint32_t kr : cipher.RotationKeys()) EXPECT_LT(kr, 32u);
}

TEST(Cast256, InitVectorIsEncipheredZeroBlockUnlessGiven) {
  test::TRandomData rnd(7);
  const std::vector<std::uint8_t> key = rnd.Bytes(20);

  TCast256 derived;
  InitRaw(derived, key);
  EXPECT_EQ(Hex(derived.InitVector()), Hex(test::ref::EncryptBlock(key, TBlock{})));
  EXPECT_EQ(Hex(derived.ChainValue()), Hex(derived.InitVector()));

  const TBlock given = ToBlock(rnd.Bytes(16));
  TCast256 explicitIv;
  InitRaw(explicitIv, key, given.data());
  EXPECT_EQ(Hex(explicitIv.InitVector()), Hex(given));
  EXPECT_EQ(Hex(explicitIv.ChainValue()), Hex(given));
}

TEST(Cast256, ResetRestartsTheChain) {
  test::TRandomData rnd(8);
  TCast256 cipher;
  InitRaw(cipher, rnd.Bytes(20));
  const std::vector<std::uint8_t> data = rnd.Bytes(40);
  std::vector<std::uint8_t> first(data.size()), second(data.size());
  cipher.EncryptCFB8bit(data.data(), first.data(), data.size());
  EXPECT_NE(Hex(cipher.ChainValue()), Hex(cipher.InitVector()));
  cipher.Reset();
  EXPECT_EQ(Hex(cipher.ChainValue()), Hex(cipher.InitVector()));
  cipher.EncryptCFB8bit(data.data(), second.data(), data.size());
  EXPECT_EQ(first, second);
}

TEST(Cast256, Cfb8MatchesReferenceBothWays) {
  test::TRandomData rnd(38);
  for (int n = 0; n < 40; ++n) {
    const std::vector<std::uint8_t> key = rnd.Bytes(20);
    const TBlock iv = ToBlock(rnd.Bytes(16));
    const std::vector<std::uint8_t> data = rnd.Bytes(rnd.Size(0, 100));

    TCast256 enc;
    InitRaw(enc, key, iv.data());
    std::vector<std::uint8_t> ours(data.size());
    enc.EncryptCFB8bit(data.data(), ours.data(), data.size());
    ASSERT_EQ(ours, test::ref::Cfb8Encrypt(key, iv, data));

    TCast256 dec;
    InitRaw(dec, key, iv.data());
    std::vector<std::uint8_t> back(data.size());
    dec.DecryptCFB8bit(data.data(), back.data(), data.size());
    ASSERT_EQ(back, test::ref::Cfb8Decrypt(key, iv, data));
  }
}

// The word-register loops must behave exactly like the byte-wise generic
// ones: same output, same chaining value afterwards, in place, and across
// calls of any size.
TEST(Cast256, SpecialisedCfb8MatchesGeneric) {
  test::TRandomData rnd(128);
  for (int n = 0; n < 20; ++n) {
    const std::vector<std::uint8_t> key = rnd.Bytes(rnd.Size(1, 32));
    const std::vector<std::uint8_t> data = rnd.Bytes(rnd.Size(1, 80));
    const std::size_t cut = rnd.Size(0, data.size());

    TCast256 fast;
    TCast256 generic;
    InitRaw(fast, key);
    InitRaw(generic, key);

    std::vector<std::uint8_t> a = data;  // in place, in two calls
    fast.EncryptCFB8bit(a.data(), a.data(), cut);
    fast.EncryptCFB8bit(a.data() + cut, a.data() + cut, a.size() - cut);
    std::vector<std::uint8_t> b(data.size());
    generic.TBlockCipher128::EncryptCFB8bit(data.data(), b.data(), data.size());
    ASSERT_EQ(a, b);
    ASSERT_EQ(Hex(fast.ChainValue()), Hex(generic.ChainValue()));

    fast.Reset();
    generic.Reset();
    fast.DecryptCFB8bit(a.data(), a.data(), cut);
    fast.DecryptCFB8bit(a.data() + cut, a.data() + cut, a.size() - cut);
    generic.TBlockCipher128::DecryptCFB8bit(b.data(), b.data(), b.size());
    ASSERT_EQ(a, data);
    ASSERT_EQ(b, data);
    ASSERT_EQ(Hex(fast.ChainValue()), Hex(generic.ChainValue()));
  }
}

// Decipherment runs several bytes per step with a byte-wise tail: every
// length up to 300 covers each tail length at many offsets, in and out of
// place, and the chaining value must be the last 16 bytes of IV || input.
TEST(Cast256, Cfb8DecipherOfEveryLengthMatchesReference) {
  test::TRandomData rnd(300);
  const std::vector<std::uint8_t> key = rnd.Bytes(20);
  const TBlock iv = ToBlock(rnd.Bytes(16));
  const std::vector<std::uint8_t> all = rnd.Bytes(300);
  for (std::size_t n = 0; n <= all.size(); ++n) {
    const std::vector<std::uint8_t> data(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
    const std::vector<std::uint8_t> expected = test::ref::Cfb8Decrypt(key, iv, data);

    TCast256 cipher;
    InitRaw(cipher, key, iv.data());
    std::vector<std::uint8_t> out(n);
    cipher.DecryptCFB8bit(data.data(), out.data(), n);
    ASSERT_EQ(out, expected) << "length " << n;

    std::vector<std::uint8_t> stream(iv.begin(), iv.end());
    stream.insert(stream.end(), data.begin(), data.end());
    ASSERT_EQ(Hex(cipher.ChainValue()), Hex(ToBlock({stream.end() - 16, stream.end()}))) << "length " << n;

    cipher.Reset();
    std::vector<std::uint8_t> inPlace = data;
    cipher.DecryptCFB8bit(inPlace.data(), inPlace.data(), n);
    ASSERT_EQ(inPlace, expected) << "length " << n << ", in place";
  }
}

TEST(Cast256, ReInitReplacesTheKey) {
  test::TRandomData rnd(9);
  const std::vector<std::uint8_t> key1 = rnd.Bytes(20);
  const std::vector<std::uint8_t> key2 = rnd.Bytes(20);
  TCast256 reused;
  InitRaw(reused, key1);
  InitRaw(reused, key2);
  TCast256 fresh;
  InitRaw(fresh, key2);
  EXPECT_EQ(reused.RotationKeys(), fresh.RotationKeys());
  EXPECT_EQ(reused.MaskingKeys(), fresh.MaskingKeys());
  EXPECT_EQ(Hex(reused.ChainValue()), Hex(fresh.ChainValue()));
}

TEST(Cast256, StartsInCbcModeSetting) {
  TCast256 cipher;
  EXPECT_EQ(cipher.CipherMode(), cmCBC);
  EXPECT_FALSE(cipher.Initialized());
  EXPECT_EQ(cipher.MaxKeySize(), 256);
  EXPECT_EQ(cipher.BlockSize(), 128);
}

}  // namespace
}  // namespace gv
