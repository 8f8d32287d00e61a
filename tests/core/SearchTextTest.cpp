// The pure parts of searching: needle and haystack, and the note marks.
#include <gtest/gtest.h>

#include "edition/TextHelpers.h"
#include "search/CellText.h"
#include "search/NoteMarks.h"
#include "search/SearchText.h"

namespace gv {
namespace {

bool Matches(const std::u16string& text, const std::u16string& lang1, const std::u16string& lang2,
             const TSearchOptions& options) {
  THaystackParts parts;
  parts.Lang1 = lang1;
  parts.Lang2 = lang2;
  std::u16string haystack;
  PrepareHaystack(parts, options, haystack);
  return Contains(haystack, PrepareNeedle(text, options));
}

TEST(SearchText, NeedleAndHaystackPreparation) {
  EXPECT_EQ(PrepareNeedle(u"Éa", {true, false, true}), u" ea ");
  EXPECT_EQ(PrepareNeedle(u"Éa", {false, true, true}), u"Ea");
  std::u16string haystack;
  THaystackParts parts{u"Fire-alarm_x, y", u"Œil", u"note", true, true, true};
  PrepareHaystack(parts, {true, false, true}, haystack);
  EXPECT_EQ(haystack, u" fire alarm x y  oeil  note ");
  parts.SearchLang1 = false;
  PrepareHaystack(parts, {false, true, false}, haystack);
  EXPECT_EQ(haystack, u" Œil  note ");
}

TEST(SearchText, WholeWordsBoundaries) {
  const TSearchOptions whole{true, false, false};
  for (const char16_t* lang1 : {u"fire alarm", u"fire-alarm", u"fire_alarm", u"alarm, fire", u"alarm"})
    EXPECT_TRUE(Matches(u"alarm", lang1, u"x", whole));
  for (const char16_t* lang1 : {u"firealarm", u"(alarm)", u"alarm.", u"alarms"})
    EXPECT_FALSE(Matches(u"alarm", lang1, u"x", whole));
  EXPECT_FALSE(Matches(u"fire-alarm", u"fire-alarm", u"x", whole));
  EXPECT_FALSE(Matches(u"alarm,", u"alarm, fire", u"x", whole));
}

TEST(SearchText, CaseAndAccents) {
  EXPECT_FALSE(Matches(u"CCTV", u"cctv", u"", {false, true, false}));
  EXPECT_TRUE(Matches(u"CCTV", u"cctv", u"", {false, false, false}));
  for (const char16_t* t : {u"É", u"é", u"E", u"e"}) EXPECT_TRUE(Matches(u"É", t, u"", {false, false, true}));
  EXPECT_TRUE(Matches(u"É", u"E", u"", {false, true, true}));
  EXPECT_FALSE(Matches(u"É", u"é", u"", {false, true, true}));
  EXPECT_FALSE(Matches(u"É", u"e", u"", {false, true, true}));
  // Capitals that folding leaves alone are lower-cased first, then folded.
  EXPECT_EQ(PrepareNeedle(u"GEÏNTEGREERD", {false, false, true}), u"geintegreerd");
  for (const char16_t* t : {u"geïntegreerd systeem", u"geintegreerd", u"GEÏNTEGREERD"})
    EXPECT_TRUE(Matches(u"GEÏNTEGREERD", t, u"", {false, false, true}));
  EXPECT_TRUE(Matches(u"COÖRDINATIE", u"coördinatie", u"", {false, false, true}));
  EXPECT_FALSE(Matches(u"GEÏNTEGREERD", u"geïntegreerd", u"", {false, true, true}));
  // Across the two languages only where the text holds two spaces.
  EXPECT_TRUE(Matches(u"alarm  brand", u"fire alarm", u"brandalarm", {}));
  EXPECT_FALSE(Matches(u"alarm brand", u"fire alarm", u"brandalarm", {}));
}

TEST(NoteMarks, FindsEveryOccurrenceFromTheStart) {
  const std::u16string text = u"Alarm, alarm! alarmalarm aalarm";
  TMarkSearch s;
  EXPECT_EQ(FindMarks(text, u"alarm", s), (std::vector<TMarkRange>{{0, 5}, {7, 5}, {14, 5}, {19, 5}, {26, 5}}));
  s.MatchCase = true;
  EXPECT_EQ(FindMarks(text, u"alarm", s).size(), 4u);
  s.MatchCase = false;
  s.WholeWord = true;
  EXPECT_EQ(FindMarks(text, u"alarm", s), (std::vector<TMarkRange>{{0, 5}, {7, 5}}));
  s.WholeWord = false;
  s.StartFrom = 8;
  EXPECT_EQ(FindMarks(text, u"alarm", s).front(), (TMarkRange{14, 5}));
  EXPECT_TRUE(FindMarks(text, u"al", TMarkSearch{}).empty());  // shorter than the minimum
}

TEST(NoteMarks, OverlappingOccurrences) {
  EXPECT_EQ(FindMarks(u"aaaaa", u"aaa", TMarkSearch{}), (std::vector<TMarkRange>{{0, 3}, {1, 3}, {2, 3}}));
}

TEST(NoteMarks, AccentBlindRangesReferToTheOriginalText) {
  TMarkSearch s;
  s.IgnoreAccents = true;
  // æ folds to two letters: the later match must still land on "ecran".
  const std::u16string text = u"æther, Écran and ecran";
  EXPECT_EQ(FindMarks(text, u"aether", s), (std::vector<TMarkRange>{{0, 5}}));
  EXPECT_EQ(FindMarks(text, u"ecran", s), (std::vector<TMarkRange>{{7, 5}, {17, 5}}));
  EXPECT_EQ(FindMarks(text, u"écran", s), (std::vector<TMarkRange>{{7, 5}, {17, 5}}));
  s.StartFrom = 1;
  EXPECT_EQ(FindMarks(text, u"aether", s).size(), 0u);
}

TEST(FoldAccentsMap, PointsBackToTheSource) {
  std::vector<std::size_t> map;
  EXPECT_EQ(FoldAccents(u"xœé", map), u"xoee");
  EXPECT_EQ(map, (std::vector<std::size_t>{0, 1, 1, 2}));
}

TEST(CellText, RemoveBracketedKeepsTheSpace) {
  EXPECT_EQ(RemoveBracketed(u"detector (passive infrared)"), u"detector ");
  EXPECT_EQ(RemoveBracketed(u"(x)"), u"(x)");
}

}  // namespace
}  // namespace gv
