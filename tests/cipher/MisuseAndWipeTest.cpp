#include "glossary/cipher/Cast256.h"
#include "glossary/cipher/CipherError.h"
#include "glossary/cipher/Secret.h"
#include "glossary/cipher/Sha1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include <functional>

namespace gv {
namespace {

void ExpectError(const std::function<void()>& action, const char* message) {
  try {
    action();
    ADD_FAILURE() << "no error, expected \"" << message << "\"";
  } catch (const ECipherError& e) {
    EXPECT_STREQ(e.what(), message);
  } catch (...) {
    ADD_FAILURE() << "not an ECipherError, expected \"" << message << "\"";
  }
}

template <class TContainer>
bool AllBytesAre(const TContainer& c, std::uint8_t value) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(c.data());
  for (std::size_t i = 0; i < sizeof(typename TContainer::value_type) * c.size(); ++i)
    if (p[i] != value) return false;
  return true;
}

// Long enough for every key size tried below.
const std::uint8_t kKey[32] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                               17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

TEST(CipherMisuse, OperationsWithoutKey) {
  std::uint8_t block[16] = {};
  std::uint8_t out[16] = {};
  const std::pair<const char*, std::function<void(TCast256&)>> ops[] = {
      {"EncryptECB", [&](TCast256& c) { c.EncryptECB(block, out); }},
      {"DecryptECB", [&](TCast256& c) { c.DecryptECB(block, out); }},
      {"Reset", [](TCast256& c) { c.Reset(); }},
      {"EncryptCFB8bit", [&](TCast256& c) { c.EncryptCFB8bit(block, out, 16); }},
      {"DecryptCFB8bit", [&](TCast256& c) { c.DecryptCFB8bit(block, out, 0); }},
      {"generic DecryptCFB8bit", [&](TCast256& c) { c.TBlockCipher128::DecryptCFB8bit(block, out, 1); }},
      {"DecryptString", [](TCast256& c) { c.DecryptString(u"Zm9v"); }},
      {"EncryptString", [](TCast256& c) { c.EncryptString(u"x"); }},
  };
  for (const auto& [name, op] : ops) {
    SCOPED_TRACE(name);
    TCast256 fresh;
    ExpectError([&] { op(fresh); }, "Cipher not initialized");
    TCast256 burnt;
    burnt.Init(kKey, 160, nullptr);
    burnt.Burn();
    ExpectError([&] { op(burnt); }, "Cipher not initialized");
  }
}

TEST(CipherMisuse, InvalidKeySizes) {
  for (int bits : {0, -8, 2, 7, 130, 257, 260, 512}) {
    SCOPED_TRACE(bits);
    TCast256 cipher;
    ExpectError([&] { cipher.Init(kKey, bits, nullptr); }, "Invalid key size");
    EXPECT_FALSE(cipher.Initialized());
  }
  for (int bits : {4, 8, 128, 132, 160, 256}) {
    TCast256 cipher;
    EXPECT_NO_THROW(cipher.Init(kKey, bits, nullptr)) << bits;
  }
}

TEST(CipherMisuse, InvalidSizeOnInitialisedCipherBurnsIt) {
  TCast256 cipher;
  cipher.Init(kKey, 160, nullptr);
  ExpectError([&] { cipher.Init(kKey, 0, nullptr); }, "Invalid key size");
  EXPECT_FALSE(cipher.Initialized());
  EXPECT_TRUE(AllBytesAre(cipher.MaskingKeys(), 0xFF));
}

TEST(HashMisuse, UpdateAndFinalNeedInit) {
  std::uint8_t digest[20];
  TSha1 fresh;
  ExpectError([&] { fresh.Update("a", 1); }, "Hash not initialized");
  ExpectError([&] { fresh.UpdateStr(u"a"); }, "Hash not initialized");
  ExpectError([&] { fresh.Final(digest); }, "Hash not initialized");

  TSha1 finished;
  finished.Init();
  finished.Final(digest);
  EXPECT_FALSE(finished.Initialized());
  ExpectError([&] { finished.Update("a", 1); }, "Hash not initialized");

  TSha1 burnt;
  burnt.Init();
  burnt.Burn();
  ExpectError([&] { burnt.Final(digest); }, "Hash not initialized");
}

// A hash that fails part-way, and one whose digest gives no usable key.
class TFailingHash final : public THash {
 public:
  void Init() override { initialized_ = true; }
  void Update(const void*, std::size_t) override { throw std::runtime_error("disk on fire"); }
  void Final(std::uint8_t*) override {}
  void Burn() override { initialized_ = false; }
  int DigestSize() const override { return 160; }
};

class TEmptyHash final : public THash {
 public:
  void Init() override { initialized_ = true; }
  void Update(const void*, std::size_t) override {}
  void Final(std::uint8_t*) override { initialized_ = false; }
  void Burn() override { initialized_ = false; }
  int DigestSize() const override { return 0; }
};

class THugeHash final : public THash {
 public:
  void Init() override { initialized_ = true; }
  void Update(const void*, std::size_t) override {}
  void Final(std::uint8_t*) override { ADD_FAILURE() << "would overrun the digest buffer"; }
  void Burn() override { initialized_ = false; }
  int DigestSize() const override { return 4096; }
};

TEST(CipherMisuse, AnyFailureInsideInitStrHasOneMessage) {
  const std::pair<const char*, std::function<void(TCast256&)>> setups[] = {
      {"hash throws", [](TCast256& c) { c.InitStr<TFailingHash>(u"phrase"); }},
      {"zero-bit digest", [](TCast256& c) { c.InitStr<TEmptyHash>(u"phrase"); }},
      {"digest too large", [](TCast256& c) { c.InitStr<THugeHash>(u"phrase"); }},
  };
  for (const auto& [name, setup] : setups) {
    SCOPED_TRACE(name);
    TCast256 cipher;
    cipher.InitStr<TSha1>(u"an earlier key");
    ExpectError([&] { setup(cipher); }, "Unable to allocate sufficient memory for hash digest");
    // The earlier key is gone, not left half-replaced.
    EXPECT_FALSE(cipher.Initialized());
    EXPECT_TRUE(AllBytesAre(cipher.RotationKeys(), 0xFF));
  }
}

TEST(CipherWipe, BurnOverwritesKeyMaterialAndClearsFlag) {
  TCast256 cipher;
  cipher.InitStr<TSha1>(u"Gl0ss@ry-K\u00FF\u0000abcdefgh");
  ASSERT_TRUE(cipher.Initialized());
  ASSERT_FALSE(AllBytesAre(cipher.MaskingKeys(), 0xFF));
  std::uint8_t text[8] = {};
  cipher.DecryptCFB8bit(text, text, sizeof text);

  cipher.Burn();
  EXPECT_FALSE(cipher.Initialized());
  EXPECT_TRUE(AllBytesAre(cipher.RotationKeys(), 0xFF));
  EXPECT_TRUE(AllBytesAre(cipher.MaskingKeys(), 0xFF));
  EXPECT_TRUE(AllBytesAre(cipher.InitVector(), 0xFF));
  EXPECT_TRUE(AllBytesAre(cipher.ChainValue(), 0xFF));
}

TEST(CipherWipe, InitStrOnKeyedCipherStartsFromScratch) {
  TCast256 reused;
  reused.InitStr<TSha1>(u"first");
  reused.InitStr<TSha1>(u"second");
  TCast256 fresh;
  fresh.InitStr<TSha1>(u"second");
  EXPECT_EQ(reused.MaskingKeys(), fresh.MaskingKeys());
  EXPECT_EQ(reused.InitVector(), fresh.InitVector());
}

TEST(CipherWipe, SecureFillWritesEveryByte) {
  std::uint8_t buf[37];
  for (std::size_t i = 0; i < sizeof buf; ++i) buf[i] = static_cast<std::uint8_t>(i);
  SecureFill(buf + 1, 35, 0xFF);
  EXPECT_EQ(buf[0], 0);
  for (std::size_t i = 1; i < 36; ++i) EXPECT_EQ(buf[i], 0xFF);
  EXPECT_EQ(buf[36], 36);
}

// The buffer inside the object is overwritten with the buffer's own value
// when it goes; read back through storage that outlives it.
template <std::uint8_t kWipe>
bool SmallSecretBufferIsWipedWith() {
  using TBuffer = TSecretBuffer<std::uint8_t, 32, kWipe>;
  alignas(TBuffer) unsigned char storage[sizeof(TBuffer)];
  auto* buffer = new (storage) TBuffer(20);
  const std::uint8_t* data = buffer->Data();
  for (std::size_t i = 0; i < buffer->Size(); ++i) buffer->Data()[i] = static_cast<std::uint8_t>(0x40 + i);
  const std::ptrdiff_t offset = data - reinterpret_cast<const std::uint8_t*>(storage);
  buffer->~TBuffer();
  const unsigned char* kept = storage + offset;
  return std::all_of(kept, kept + 20, [](unsigned char b) { return b == kWipe; });
}

TEST(SecretTypes, BufferIsWipedWithItsValueWhenItGoes) {
  EXPECT_TRUE(SmallSecretBufferIsWipedWith<0x00>());
  EXPECT_TRUE(SmallSecretBufferIsWipedWith<0xFF>());
}

TEST(SecretTypes, BufferGoesToTheHeapOnlyBeyondItsSmallSize) {
  TSecretBuffer<char16_t, 8> small(8);
  TSecretBuffer<char16_t, 8> large(9);
  const auto inside = [](const auto& b) {
    const auto* self = reinterpret_cast<const unsigned char*>(&b);
    const auto* data = reinterpret_cast<const unsigned char*>(b.Data());
    return data >= self && data < self + sizeof b;
  };
  EXPECT_TRUE(inside(small));
  EXPECT_FALSE(inside(large));
  EXPECT_EQ(large.Size(), 9u);
}

// Wipe covers the whole block, also characters already dropped from the
// end, not only the text's present length.
TEST(SecretTypes, TextWipeCoversItsWholeBlock) {
  TSecretText text(std::u16string_view(u"a pass phrase of some length"));
  text.PopBack();
  text.PopBack();
  const char16_t* block = text.Str().data();
  const std::size_t capacity = text.Str().capacity();
  text.Wipe();
  ASSERT_EQ(text.Str().data(), block);  // still the same block, so it can be read
  EXPECT_TRUE(std::all_of(block, block + capacity, [](char16_t c) { return c == 0; }));
  EXPECT_TRUE(text.Empty());
}

TEST(SecretTypes, TextKeepsItsCharactersThroughEveryChange) {
  TSecretText text;
  for (char16_t c : std::u16string_view(u"0123456789abcdefghij")) text.Append(c);
  EXPECT_EQ(text.View(), u"0123456789abcdefghij");
  text.Reserve(200);
  EXPECT_EQ(text.View(), u"0123456789abcdefghij");
  text.PopBack();
  EXPECT_EQ(text.Back(), u'i');
  text.Assign(u"short");
  EXPECT_EQ(text.View(), u"short");
  TSecretText moved(std::move(text));
  EXPECT_EQ(moved.View(), u"short");
  EXPECT_TRUE(text.Empty());  // NOLINT(bugprone-use-after-move): a moved-from secret is empty
}

// A short string keeps its characters inside the string object, which a
// move copies: the source's copy is wiped.
TEST(SecretTypes, TextTakingAShortStringWipesTheSource) {
  std::u16string source = u"key";
  const char16_t* inside = source.data();
  const TSecretText text(std::move(source));
  EXPECT_EQ(text.View(), u"key");
  EXPECT_EQ(std::u16string_view(inside, 3), std::u16string_view(u"\0\0\0", 3));
}

}  // namespace
}  // namespace gv
