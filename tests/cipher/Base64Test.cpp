#include "glossary/cipher/Base64.h"

#include "CryptoppReference.h"
#include "RandomData.h"
#include "VectorFile.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

std::u16string Wide(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64, Rfc4648VectorsBothWays) {
  const auto records = test::LoadVectors("base64.txt");
  ASSERT_EQ(records.size(), 7u);
  for (const auto& r : records) {
    SCOPED_TRACE("plain '" + r.at("plain") + "'");
    const std::vector<std::uint8_t> plain = Bytes(r.at("plain"));
    EXPECT_EQ(Base64EncodeBytes(plain.data(), plain.size()), Wide(r.at("encoded")));
    EXPECT_EQ(Base64DecodeText(Wide(r.at("encoded"))), plain);
  }
}

TEST(Base64, RandomBytesMatchReferenceAndRoundTrip) {
  test::TRandomData rnd(4648);
  for (std::size_t len = 0; len <= 100; ++len) {
    const std::vector<std::uint8_t> bytes = rnd.Bytes(len);
    const std::u16string encoded = Base64EncodeBytes(bytes.data(), bytes.size());
    ASSERT_EQ(encoded, test::ref::Base64Encode(bytes));
    ASSERT_TRUE(IsWellFormedBase64(encoded));
    ASSERT_EQ(Base64DecodeText(encoded), bytes);
  }
}

struct TDecodeCase {
  const char16_t* text;
  const char* bytes;
  const char* why;
};

// Well-formed edge cases, "=" third with another character fourth (one byte,
// the fourth ignored), and the chosen handling of malformed input: decoding
// stops at the first malformed group and keeps what came before.
TEST(Base64, DecodeEdgeAndMalformedCases) {
  const TDecodeCase cases[] = {
      {u"Zm9vYmE=", "fooba", "8 characters with one '=' give 5 bytes"},
      {u"Zm9vY", "foo", "1 trailing character ignored"},
      {u"Zm9vYm", "foo", "2 trailing characters ignored"},
      {u"Zm9vYmF", "foo", "3 trailing characters ignored"},
      {u"Zm9", "", "shorter than one group"},
      {u"Zg==Zm8=", "ffo", "padded group in the middle decodes group by group"},
      {u"Zm9v!m9vYmFy", "foo", "character outside the alphabet"},
      {u"Zm9v Zm9v", "foo", "space is outside the alphabet"},
      {u"Zm9v=m9vYmFy", "foo", "'=' first in a group"},
      {u"Zm9vY=9vYmFy", "foo", "'=' second in a group"},
      {u"Zm9vYm=yYmFy", "foobbar", "'=' third, 'y' fourth: one byte, decoding goes on"},
      {u"Zg=AZg=/", "ff", "'=' third: the fourth gives no bits, whatever its value"},
      {u"Zm9vYm=!YmFy", "foo", "'=' third, fourth outside the alphabet: stops"},
      {u"Zm9v\u0141m9v", "foo", "code unit above 255 whose low byte is 'A'"},
      {u"Zm9v\u00C1m9v", "foo", "code unit 128..255"},
      {u"Zm9vYmFy\uFFFF===", "foobar", "malformed last group"},
      {u"====", "", "all padding"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Base64DecodeText(c.text), Bytes(c.bytes));
  }
}

TEST(Base64, DecodesEveryAlphabetCharacter) {
  const std::u16string all = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::vector<std::uint8_t> decoded = Base64DecodeText(all);
  ASSERT_EQ(decoded.size(), 48u);
  // 64 consecutive 6-bit values 0..63 packed into 48 bytes.
  for (unsigned v = 0; v < 64; ++v) {
    const std::size_t bit = v * 6;
    const unsigned word = (decoded[bit / 8] << 8) | (bit / 8 + 1 < decoded.size() ? decoded[bit / 8 + 1] : 0);
    EXPECT_EQ((word >> (10 - bit % 8)) & 63, v);
  }
}

TEST(Base64, MaxDecodedSizeBoundsTheOutput) {
  EXPECT_EQ(Base64MaxDecodedSize(0), 0u);
  EXPECT_EQ(Base64MaxDecodedSize(7), 3u);
  EXPECT_EQ(Base64MaxDecodedSize(8), 6u);
}

TEST(Base64, WellFormedCheck) {
  struct TCase {
    const char16_t* text;
    bool ok;
  };
  const TCase cases[] = {
      {u"", true},
      {u"Zg==", true},
      {u"Zm8=", true},
      {u"Zm9vYmFy", true},
      {u"Zm9vYg", false},
      {u"Zm9vY", false},
      {u"Zg==Zm8=", false},
      {u"Z===", false},
      {u"====", false},
      {u"Zm=v", false},
      {u"Zm9v!m9v", false},
      {u"Zm9v\u0141m9v", false},
      {u"Zm9v\u00C1m9v", false},
      {u"Zm9v-_9v", false},
  };
  for (const auto& c : cases) {
    std::string why;
    const bool ok = IsWellFormedBase64(c.text, &why);
    EXPECT_EQ(ok, c.ok) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
    EXPECT_EQ(why.empty(), c.ok) << why;
  }
}

TEST(Base64, WellFormedCheckSaysWhere) {
  std::string why;
  EXPECT_FALSE(IsWellFormedBase64(u"Zm9v!m9v", &why));
  EXPECT_NE(why.find("character 5"), std::string::npos) << why;
  EXPECT_FALSE(IsWellFormedBase64(u"Zm9vY", &why));
  EXPECT_NE(why.find("multiple of 4"), std::string::npos) << why;
  EXPECT_TRUE(IsWellFormedBase64(u"Zg==", nullptr));
}

}  // namespace
}  // namespace gv
