#include "glossary/cipher/Sha1.h"

#include "CryptoppReference.h"
#include "RandomData.h"
#include "VectorFile.h"

#include <gtest/gtest.h>

#include <array>

namespace gv {
namespace {

std::string DigestHex(TSha1& hash) {
  std::array<std::uint8_t, 20> digest{};
  hash.Final(digest.data());
  return test::ToHex(digest.data(), digest.size());
}

TEST(Sha1, KnownAnswers) {
  const auto records = test::LoadVectors("sha1.txt");
  ASSERT_EQ(records.size(), 3u);
  for (const auto& r : records) {
    const std::string& text = r.at("text");
    const std::size_t repeat = std::stoul(r.at("repeat"));
    SCOPED_TRACE(text + " x" + r.at("repeat"));

    TSha1 oneBlockPerUpdate;
    oneBlockPerUpdate.Init();
    for (std::size_t i = 0; i < repeat; ++i) oneBlockPerUpdate.Update(text.data(), text.size());
    EXPECT_EQ(DigestHex(oneBlockPerUpdate), r.at("digest"));

    std::string whole;
    for (std::size_t i = 0; i < repeat; ++i) whole += text;
    TSha1 oneShot;
    oneShot.Init();
    oneShot.Update(whole.data(), whole.size());
    EXPECT_EQ(DigestHex(oneShot), r.at("digest"));
  }
}

// Lengths around the 55/56/64-byte padding boundaries, cut into random
// pieces, must give the one-shot digest and the reference digest.
TEST(Sha1, SplitUpdatesMatchReference) {
  test::TRandomData rnd(1801);
  for (std::size_t len = 0; len <= 200; ++len) {
    const std::vector<std::uint8_t> msg = rnd.Bytes(len);
    const auto expected = test::ref::Sha1(msg.data(), msg.size());
    const std::string expectedHex = test::ToHex(expected.data(), expected.size());

    TSha1 split;
    split.Init();
    std::size_t pos = 0;
    while (pos < len) {
      const std::size_t piece = rnd.Size(0, len - pos);
      split.Update(msg.data() + pos, piece);
      pos += piece;
    }
    ASSERT_EQ(DigestHex(split), expectedHex) << "length " << len;
  }
}

TEST(Sha1, UpdateStrHashesUtf16LittleEndianWithoutTerminator) {
  const std::u16string text = u"Ab\u20AC\u00E9\U0001F600";
  const std::uint8_t bytes[] = {0x41, 0x00, 0x62, 0x00, 0xAC, 0x20, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE};
  const auto expected = test::ref::Sha1(bytes, sizeof bytes);

  TSha1 hash;
  hash.Init();
  hash.UpdateStr(text);
  EXPECT_EQ(DigestHex(hash), test::ToHex(expected.data(), expected.size()));
}

TEST(Sha1, UpdateStrOfLongTextMatchesReference) {
  // Longer than the conversion chunk, so it is fed in several pieces.
  test::TRandomData rnd(77);
  const std::u16string text = rnd.Text(1000);
  const std::vector<std::uint8_t> bytes = test::ref::Utf16LeBytes(text);
  const auto expected = test::ref::Sha1(bytes.data(), bytes.size());

  TSha1 hash;
  hash.Init();
  hash.UpdateStr(text);
  EXPECT_EQ(DigestHex(hash), test::ToHex(expected.data(), expected.size()));
}

TEST(Sha1, InitRestartsAfterPartialUse) {
  TSha1 hash;
  hash.Init();
  hash.Update("garbage", 7);
  hash.Init();
  hash.Update("abc", 3);
  EXPECT_EQ(DigestHex(hash), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(hash.DigestSize(), 160);
}

}  // namespace
}  // namespace gv
