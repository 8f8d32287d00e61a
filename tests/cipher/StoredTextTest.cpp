#include "glossary/StoredText.h"

#include "glossary/cipher/Base64.h"
#include "glossary/cipher/HexToString.h"

#include "CryptoppReference.h"
#include "RandomData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gv {
namespace {

struct TPlainCase {
  std::u16string stored;
  std::u16string shown;
  const char* why;
};

TEST(StoredTextPlain, OnlyTheMarkerBecomesALineBreak) {
  const TPlainCase cases[] = {
      {u"", u"", "empty"},
      {u"fire#13#10alarm", u"fire\r\nalarm", "marker between two words"},
      {u"a#13#10b#13#10c", u"a\r\nb\r\nc", "marker twice"},
      {u"#13#10#13#10", u"\r\n\r\n", "markers back to back"},
      {u"##13#10#", u"#\r\n#", "marker among hashes"},
      {u"brandmelder", u"brandmelder", "no marker"},
      {u"Zm9vYmFy", u"Zm9vYmFy", "Base64 text is not decoded"},
      {u"#13#1 #13 13#10", u"#13#1 #13 13#10", "partial markers stay"},
      {u"caf\u00E9 \u20AC", u"caf\u00E9 \u20AC", "other characters stay"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecryptThis(c.stored, u"prefix", u""), c.shown) << c.why;
}

TEST(StoredTextPlain, EncryptIsTheInverse) {
  const TPlainCase cases[] = {
      {u"", u"", "empty"},
      {u"fire#13#10alarm", u"fire\r\nalarm", "one line break"},
      {u"a#13#10b#13#10c", u"a\r\nb\r\nc", "two line breaks"},
      {u"a\rb\nc", u"a\rb\nc", "lone CR and LF stay"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncryptThis(c.shown, u"prefix", u""), c.stored) << c.why;
    EXPECT_EQ(DecryptThis(EncryptThis(c.shown, u"prefix", u""), u"prefix", u""), c.shown) << c.why;
  }
}

// The edition's shape: a 10-unit prefix and a 10-unit suffix of units 0..255.
class StoredTextEnciphered : public ::testing::Test {
 protected:
  const std::u16string prefix_ = u"Gl0ss@ry-K";
  const std::u16string suffix_ = HexToString(u"00FF7E41e9200A0d8081");
  std::u16string PassPhrase() const { return prefix_ + suffix_; }
  std::u16string Decrypt(std::u16string_view stored) const { return DecryptThis(stored, prefix_, suffix_); }
  std::u16string Encrypt(std::u16string_view text) const { return EncryptThis(text, prefix_, suffix_); }
};

TEST_F(StoredTextEnciphered, EmptyStaysEmpty) {
  EXPECT_EQ(Encrypt(u""), u"");
  EXPECT_EQ(Decrypt(u""), u"");
}

TEST_F(StoredTextEnciphered, NoLineBreakReplacement) {
  const std::u16string text = u"a#13#10b";
  EXPECT_EQ(Decrypt(test::ref::EncryptText(text, PassPhrase())), text);
}

TEST_F(StoredTextEnciphered, KnownTermsMatchReferenceBothWays) {
  const std::u16string terms[] = {
      u"ab", u"fire alarm", u"brandmeldcentrale", u"co\u00F6rdinatie", u"toegangscontrole\r\nsysteem", u"\u20AC 49,95"};
  for (const auto& term : terms) {
    const std::u16string stored = Encrypt(term);
    EXPECT_EQ(stored, test::ref::EncryptText(term, PassPhrase()));
    EXPECT_EQ(Decrypt(stored), term);
    EXPECT_EQ(test::ref::DecryptText(stored, PassPhrase()), term);
    EXPECT_TRUE(IsWellFormedBase64(stored));
  }
}

// Random pass phrases, split anywhere between prefix and suffix, and random
// texts; long ones take the heap paths for the phrase and the work buffer.
TEST(StoredTextCrossCheck, RandomPhrasesAndTextsMatchReferenceBothWays) {
  test::TRandomData rnd(2024);
  for (int n = 0; n < 150; ++n) {
    const bool longCase = n % 25 == 0;
    const std::u16string phrase = rnd.Text(longCase ? rnd.Size(65, 200) : rnd.Size(1, 40));
    const std::size_t cut = rnd.Size(0, phrase.size() - 1);
    const std::u16string prefix = phrase.substr(0, cut);
    const std::u16string suffix = phrase.substr(cut);
    const std::u16string text = rnd.Text(longCase ? rnd.Size(257, 700) : rnd.Size(0, 60));

    const std::u16string ours = EncryptThis(text, prefix, suffix);
    ASSERT_EQ(test::ref::DecryptText(ours, phrase), text) << "case " << n;
    ASSERT_EQ(ours, test::ref::EncryptText(text, phrase)) << "case " << n;

    const std::u16string theirs = test::ref::EncryptText(text, phrase);
    ASSERT_EQ(DecryptThis(theirs, prefix, suffix), text) << "case " << n;
  }
}

TEST_F(StoredTextEnciphered, SameStoredTextSameResultInAnyOrder) {
  test::TRandomData rnd(31);
  std::vector<std::u16string> texts;
  std::vector<std::u16string> stored;
  for (int i = 0; i < 30; ++i) {
    texts.push_back(rnd.Text(rnd.Size(2, 49), 0x24F));
    stored.push_back(Encrypt(texts.back()));
  }
  for (int i = static_cast<int>(stored.size()) - 1; i >= 0; --i) {
    EXPECT_EQ(Decrypt(stored[i]), texts[i]);
    // Work under another key in between must not leak into the next call.
    DecryptThis(stored[i], u"other", u"phrase");
    EXPECT_EQ(Decrypt(stored[i]), texts[i]);
  }
}

TEST_F(StoredTextEnciphered, OddDecodedLengthDropsTheLastByte) {
  test::TRandomData rnd(99);
  for (std::size_t units = 1; units <= 20; ++units) {
    std::vector<std::uint8_t> bytes = rnd.Bytes(2 * units);
    const std::u16string even = Base64EncodeBytes(bytes.data(), bytes.size());
    bytes.push_back(0x5A);
    const std::u16string odd = Base64EncodeBytes(bytes.data(), bytes.size());
    const std::u16string shown = Decrypt(odd);
    EXPECT_EQ(shown.size(), units);
    EXPECT_EQ(shown, Decrypt(even));
  }
}

TEST_F(StoredTextEnciphered, EightCharactersWithOnePadGiveTwoUnits) {
  const std::u16string shown = Decrypt(u"Zm9vYmE=");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown, test::ref::DecryptText(u"Zm9vYg==", PassPhrase()));
}

TEST_F(StoredTextEnciphered, TrailingPartialGroupIsIgnored) {
  const std::u16string stored = Encrypt(u"sprinkler");
  ASSERT_EQ(stored.size() % 4, 0u);
  for (const char16_t* tail : {u"Q", u"QU", u"QUI"})
    EXPECT_EQ(Decrypt(stored + tail), u"sprinkler") << "tail length " << std::u16string(tail).size();
}

TEST_F(StoredTextEnciphered, OnlyTheJoinedPhraseCounts) {
  const std::u16string stored = Encrypt(u"inbraakdetectie");
  const std::u16string phrase = PassPhrase();
  EXPECT_EQ(DecryptThis(stored, phrase.substr(0, 3), phrase.substr(3)), u"inbraakdetectie");
  EXPECT_EQ(DecryptThis(stored, u"", phrase), u"inbraakdetectie");
}

TEST_F(StoredTextEnciphered, WrongPhraseGivesOtherTextWithoutError) {
  const std::u16string stored = Encrypt(u"rookmelder");
  std::u16string shown;
  EXPECT_NO_THROW(shown = DecryptThis(stored, prefix_, u"wrongsuffx"));
  EXPECT_EQ(shown.size(), 10u);
  EXPECT_NE(shown, u"rookmelder");
}

}  // namespace
}  // namespace gv
