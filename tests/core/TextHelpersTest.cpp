#include "edition/TextHelpers.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

TEST(TextHelpers, LeftPart) {
  EXPECT_EQ(LeftPart(u"abc", 1), u"a");
  EXPECT_EQ(LeftPart(u"abc", 40), u"abc");
  EXPECT_EQ(LeftPart(u"abc", 3), u"abc");
  EXPECT_EQ(LeftPart(u"abc", 0), u"");
  EXPECT_EQ(LeftPart(u"", 5), u"");
}

TEST(TextHelpers, ContainsAndPositionOfAgree) {
  struct TCase {
    std::u16string Text, Sub;
    std::size_t Position;
  };
  const TCase cases[] = {
      {u"fire alarm", u"alarm", 6},
      {u"alarm alarm", u"alarm", 1},
      {u"abcabc", u"c", 3},
      {u"abc", u"", 0},
      {u"", u"a", 0},
      {u"", u"", 0},
      {u"abc", u"abcd", 0},
      {u"Alarm", u"alarm", 0},
      {u"x(y)", u"(", 2},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(PositionOf(c.Text, c.Sub), c.Position);
    EXPECT_EQ(Contains(c.Text, c.Sub), c.Position != 0);
  }
}

TEST(TextHelpers, FoldAccentsTable) {
  EXPECT_EQ(FoldAccents(u"ÅÀåâáàãçÉÈèéêëÎîìíïñôóöÙùûšx"), u"AAaaaaacEEeeeeIiiiinoooUuusx");
  EXPECT_EQ(FoldAccents(u"œuvre et cœur"), u"oeuvre et coeur");
  EXPECT_EQ(FoldAccents(u"œuvre et cœur").size(), std::u16string(u"œuvre et cœur").size() + 2);
  EXPECT_EQ(FoldAccents(u"æther"), u"aether");
}

TEST(TextHelpers, FoldAccentsLeavesOtherCharactersAlone) {
  const std::u16string untouched = u"äüúòõøýÿžßÁÂÄÇÊËÍÏÑÓÖÚÜÆŒŠ\u00A0\U0001F600";
  EXPECT_EQ(FoldAccents(untouched), untouched);
  EXPECT_EQ(FoldAccents(u"ö"), u"o");
  EXPECT_EQ(FoldAccents(u"ë"), u"e");
}

TEST(TextHelpers, FoldingTwiceChangesNothing) {
  const std::u16string once = FoldAccents(u"Coördinatie, œil, æ, É, naïef");
  EXPECT_EQ(FoldAccents(once), once);
}

TEST(TextHelpers, TheTwoLowerCasings) {
  EXPECT_EQ(LowerCaseAscii(FoldAccents(u"É")), u"e");
  EXPECT_EQ(LowerCaseAscii(u"É"), u"É");
  EXPECT_EQ(LowerCaseFull(u"É"), u"é");
  EXPECT_EQ(LowerCaseAscii(u"CCTV-Camera"), u"cctv-camera");
  EXPECT_EQ(LowerCaseFull(u"ÅŒÆÖ ΣΑ ДВ"), u"åœæö σα дв");
}

TEST(TextHelpers, LowerCaseFullKeepsTheLength) {
  // U+0130 lower-cases to two characters under the full mapping; the simple
  // mapping gives one.
  const std::u16string text = u"\u0130STANBUL \U00010400 \xDC00 \u1E9E";
  const std::u16string lower = LowerCaseFull(text);
  EXPECT_EQ(lower.size(), text.size());
  EXPECT_EQ(lower[0], u'i');
  EXPECT_EQ(lower.substr(1, 8), u"stanbul ");
  EXPECT_EQ(lower[lower.size() - 1], u'\u00DF');
}

TEST(TextHelpers, Trim) {
  EXPECT_EQ(Trim(u"\t alarm \r\n"), u"alarm");
  EXPECT_EQ(Trim(u"\u00A0alarm"), u"\u00A0alarm");
  EXPECT_EQ(Trim(u"  "), u"");
  EXPECT_EQ(Trim(u""), u"");
  EXPECT_EQ(Trim(std::u16string(u"\x01\x1F a b \x20", 7)), u"a b");
}

TEST(TextHelpers, ReplaceAll) {
  EXPECT_EQ(ReplaceAll(u"a#13#10b#13#10", u"#13#10", u"\r\n"), u"a\r\nb\r\n");
  EXPECT_EQ(ReplaceAll(u"aaa", u"aa", u"b"), u"ba");
  EXPECT_EQ(ReplaceAll(u"abc", u"", u"x"), u"abc");
}

}  // namespace
}  // namespace gv
