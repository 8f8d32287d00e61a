#include "glossary/cipher/HexToString.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

TEST(HexToString, Cases) {
  struct TCase {
    std::u16string hex;
    std::u16string expected;
    const char* why;
  };
  const TCase cases[] = {
      {u"", u"", "empty"},
      {u"4A", u"\u004A", "upper case"},
      {u"4a", u"\u004A", "lower case"},
      {u"00", std::u16string(1, u'\0'), "zero is a code unit, not an end"},
      {u"FF", u"\u00FF", "largest pair"},
      {u"ff00e9", std::u16string{u'\u00FF', u'\0', u'\u00E9'}, "several pairs"},
      {u"414", u"A\u0004", "odd length: last digit read alone"},
      {u"7", u"\u0007", "single digit"},
      {u"4G", u"\u0040", "non-hex digit counts as 0"},
      {u"zz", std::u16string(1, u'\0'), "two non-hex digits"},
      {u"\u0664\u0661", std::u16string(1, u'\0'), "non-ASCII digits are not hex digits"},
  };
  for (const auto& c : cases) EXPECT_EQ(HexToString(c.hex), c.expected) << c.why;
}

TEST(HexToString, TwentyDigitKeyGivesTenUnits) {
  const std::u16string s = HexToString(u"0123456789ABCDEF0A1B");
  ASSERT_EQ(s.size(), 10u);
  EXPECT_EQ(s, (std::u16string{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x0A, 0x1B}));
}

}  // namespace
}  // namespace gv
