// The notes panel in editions with notes, one-language and bilingual.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "WindowHarness.h"
#include "edition/TextHelpers.h"
#include "ui/qt/QtClipboard.h"

namespace gv::test {
namespace {

constexpr tk::TColor kDarkRed{139, 0, 0};

// The font the character at position is drawn with, as laid out on screen.
QRawFont DrawnFontAt(QTextEdit* edit, int position) {
  QTextDocument* document = edit->document();
  document->documentLayout()->documentSize();  // lays the text out
  const QTextBlock block = document->findBlock(position);
  const QList<QGlyphRun> runs = block.layout()->glyphRuns(position - block.position(), 1);
  return runs.isEmpty() ? QRawFont() : runs.first().rawFont();
}

void RightClick(qtk::TQtRichEdit& edit) {
  QTest::mouseClick(edit.View()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
}

class OneLanguageNotes : public ::testing::Test {
 protected:
  TWindowHarness H{TestEditionOneLanguageNotes(), true};
  TfMain& W = H.W();
  void Select(const std::u16string& caption) {
    for (int r = 0; r < H.Rows(); ++r)
      if (H.Caption(r) == caption) W.lvResults->SetItemIndex(r);
    ASSERT_GE(H.Selected(), 0);
    ASSERT_EQ(H.Caption(H.Selected()), caption);
  }
  // Selects the selected row again, as a click on another row and back does.
  void Reselect() {
    const int row = H.Selected();
    W.lvResults->SetItemIndex(-1);
    W.lvResults->SetItemIndex(row);
  }
  // The text as the rich edit counts positions: a line break is one.
  std::u16string Positions() const { return ReplaceAll(W.reNotes->Text(), u"\r\n", u"\n"); }
  std::vector<int> Underlined() const {
    std::vector<int> positions;
    for (int p = 0; p < AsQt(W.reNotes).TextLength(); ++p)
      if (AsQt(W.reNotes).FormatAt(p).Underline) positions.push_back(p);
    return positions;
  }
};

TEST_F(OneLanguageNotes, SelectedRowShowsItsNoteUnderAHeading) {
  H.Type(u"f");
  ASSERT_EQ(H.Caption(0), u"fire alarm");
  EXPECT_EQ(W.reNotes->Text(), u"fire alarm\r\n\r\nA signal that warns of a fire.\r\nSee also: alarm.");
  const auto heading = AsQt(W.reNotes).FormatAt(0);
  EXPECT_FALSE(heading.Underline);
  EXPECT_EQ(heading.Color, kDarkRed);
  EXPECT_EQ(heading.PointSize, 11);
  EXPECT_NE(AsQt(W.reNotes).FormatAt(12).Color, kDarkRed);
  EXPECT_EQ(W.reNotes->SelLength(), 0);
  // What is drawn: the heading's glyphs in a bold face, larger than the
  // body's regular ones; the heading ends at its last character.
  const QRawFont headingFont = DrawnFontAt(AsQt(W.reNotes).View(), 0);
  const QRawFont lastFont = DrawnFontAt(AsQt(W.reNotes).View(), 9);
  const QRawFont bodyFont = DrawnFontAt(AsQt(W.reNotes).View(), 12);
  ASSERT_TRUE(headingFont.isValid());
  ASSERT_TRUE(bodyFont.isValid());
  EXPECT_GE(headingFont.weight(), QFont::Bold);
  EXPECT_GE(lastFont.weight(), QFont::Bold);
  EXPECT_LT(bodyFont.weight(), QFont::DemiBold);
  EXPECT_GT(headingFont.pixelSize(), bodyFont.pixelSize());
}

TEST_F(OneLanguageNotes, HeadingSizeFollowsItsLength) {
  const std::u16string note = u"note";
  for (const auto& [length, size] : {std::pair{35, 11}, {36, 10}, {40, 10}, {41, 8}}) {
    W.SetNotesText(note, std::u16string(static_cast<std::size_t>(length), u'h'));
    EXPECT_EQ(AsQt(W.reNotes).FormatAt(0).PointSize, size) << length;
  }
}

TEST_F(OneLanguageNotes, WidthAndScrollBarFollowTheText) {
  W.SetNotesText(std::u16string(101, u'x'), u"t");
  EXPECT_EQ(W.reNotes->Width(), 298);  // narrowed first, then it fits
  EXPECT_FALSE(AsQt(W.scrNotes).Widget()->isVisible());
  std::u16string longNote;
  for (int i = 0; i < 300; ++i) longNote += u"a line of a long note ";
  W.SetNotesText(longNote, u"t");
  EXPECT_EQ(W.reNotes->Width(), 281);
  EXPECT_TRUE(AsQt(W.scrNotes).Widget()->isVisible());
  // An empty note keeps the text, hides the bar and widens the text.
  W.SetNotesText(u"", u"");
  EXPECT_FALSE(AsQt(W.scrNotes).Widget()->isVisible());
  EXPECT_EQ(W.reNotes->Width(), 298);
  EXPECT_NE(W.reNotes->Text().find(u"a line of"), std::u16string::npos);
}

TEST_F(OneLanguageNotes, EmptyNoteLeavesThePreviousOne) {
  H.Type(u"f");
  Select(u"fire alarm");
  H.Type(u"b");  // "bell" has no note
  EXPECT_EQ(H.Caption(0), u"bell");
  EXPECT_EQ(W.reNotes->Text().substr(0, 10), u"fire alarm");
}

TEST_F(OneLanguageNotes, SearchWordsAreMarkedOutsideTheHeading) {
  AsQt(W.chkSearchInNotes).Click();
  W.chkIgnoreAccents->SetChecked(false);
  H.Search(u"alarm");
  Select(u"alarm");
  // "alarm\n\nA warning signal; alarms alarm people. The alarm sounds twice: alarmalarm."
  const std::u16string text = Positions();
  std::vector<int> expected;
  for (std::size_t p = text.find(u"alarm", 6); p != std::u16string::npos; p = text.find(u"alarm", p + 1))
    for (int k = 0; k < 5; ++k) expected.push_back(static_cast<int>(p) + k);
  EXPECT_EQ(Underlined(), expected);
  EXPECT_EQ(AsQt(W.reNotes).FormatAt(static_cast<int>(text.find(u"alarms"))).Color, kDarkRed);
  // Whole words: "alarms" and "alarmalarm" stay unmarked.
  W.chkWholeWordsOnly->SetChecked(true);
  Reselect();
  EXPECT_EQ(Underlined().size(), 10u);
}

TEST_F(OneLanguageNotes, ShortWordsAndUncheckedBoxMarkNothing) {
  H.Type(u"al");
  Select(u"alarm");
  W.chkSearchInNotes->SetChecked(true);
  Reselect();
  EXPECT_TRUE(Underlined().empty());
  H.Type(u"alarm");
  W.chkSearchInNotes->SetChecked(false);
  Reselect();
  EXPECT_TRUE(Underlined().empty());
}

TEST_F(OneLanguageNotes, AccentBlindMarksLandOnTheRightCharacters) {
  W.chkSearchInNotes->SetChecked(true);
  W.chkIgnoreAccents->SetChecked(true);
  H.Type(u"ac");
  Select(u"access control");
  H.Type(u"ecran");  // "... Écran, ecran and ÉCRAN; æther and aether."
  Reselect();
  const std::u16string text = Positions();
  const int first = static_cast<int>(text.find(u"Écran"));
  const int second = static_cast<int>(text.find(u"ecran"));
  const int third = static_cast<int>(text.find(u"ÉCRAN"));
  std::vector<int> expected;
  for (int start : {first, second, third})
    for (int k = 0; k < 5; ++k) expected.push_back(start + k);
  EXPECT_EQ(Underlined(), expected);
  H.Type(u"aether");  // after an æ, which folds to two letters
  Reselect();
  const int ae = static_cast<int>(text.find(u"æther"));
  const int plain = static_cast<int>(text.find(u"aether"));
  std::vector<int> both;
  for (int k = 0; k < 5; ++k) both.push_back(ae + k);
  for (int k = 0; k < 6; ++k) both.push_back(plain + k);
  EXPECT_EQ(Underlined(), both);
}

TEST_F(OneLanguageNotes, NotesMenu) {
  H.Type(u"f");
  W.reNotes->SetSelStart(0);
  W.reNotes->SetSelLength(0);
  qtk::TQtClipboard().SetText(u"before");
  RightClick(AsQt(W.reNotes));
  ASSERT_TRUE(AsQt(W.menuNotes).IsOpen());
  EXPECT_FALSE(W.miNotesCopy->Enabled());
  TWindowHarness::Choose(*W.menuNotes, 1);  // "Copy" with nothing selected does nothing
  EXPECT_EQ(qtk::TQtClipboard().Text(), u"before");
  RightClick(AsQt(W.reNotes));
  TWindowHarness::Choose(*W.menuNotes, 0);  // "Select all"
  EXPECT_EQ(W.reNotes->SelLength(), AsQt(W.reNotes).TextLength());
  RightClick(AsQt(W.reNotes));
  ASSERT_TRUE(AsQt(W.menuNotes).IsOpen());
  EXPECT_TRUE(W.miNotesCopy->Enabled());
  TWindowHarness::Choose(*W.menuNotes, 1);
  EXPECT_EQ(qtk::TQtClipboard().Text(), u"fire alarm\r\n\r\nA signal that warns of a fire.\r\nSee also: alarm.");
  // A left click opens no menu.
  QTest::mouseClick(AsQt(W.reNotes).View()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(AsQt(W.menuNotes).IsOpen());
}

TEST(NotesMenuEmpty, RightClickOnEmptyNotesOpensNoMenu) {
  TWindowHarness h(TestEditionOneLanguageNotes(), true);
  h.Search(u"bell");  // the search empties the notes text, and "bell" has no note
  ASSERT_EQ(h.W().reNotes->Text(), u"");
  RightClick(AsQt(h.W().reNotes));
  EXPECT_FALSE(AsQt(h.W().menuNotes).IsOpen());
}

TEST(BilingualNotes, NoteAloneAndMarkedFromItsFirstCharacter) {
  TWindowHarness h(TestEditionBilingualNotesCompact(), true);
  TfMain& w = h.W();
  ASSERT_TRUE(w.chkSearchInNotes->Checked());
  w.chkIgnoreAccents->SetChecked(false);
  h.Search(u"alarm");
  for (int r = 0; r < h.Rows(); ++r)
    if (h.Caption(r) == u"alarm") w.lvResults->SetItemIndex(r);
  ASSERT_EQ(w.reNotes->Text(), u"The alarm sounds.");
  EXPECT_TRUE(AsQt(w.reNotes).FormatAt(4).Underline);
  // A note that starts with the word: its first characters are searched too.
  for (int r = 0; r < h.Rows(); ++r)
    if (h.Caption(r) == u"fire alarm") w.lvResults->SetItemIndex(r);
  ASSERT_EQ(w.reNotes->Text(), u"A signal that warns of a fire. Alarm, alarm!");
  EXPECT_TRUE(AsQt(w.reNotes).FormatAt(31).Underline);
  EXPECT_TRUE(AsQt(w.reNotes).FormatAt(38).Underline);
  h.Search(u"signal");
  for (int r = 0; r < h.Rows(); ++r)
    if (h.Caption(r) == u"fire alarm") w.lvResults->SetItemIndex(r);
  EXPECT_TRUE(AsQt(w.reNotes).FormatAt(2).Underline);
}

TEST(NoNotes, ShippedEditionNeverShowsThePanel) {
  TWindowHarness h(ShippedEdition());
  h.W().SetNotesText(u"a note", u"a term");
  h.W().GetNotes();
  EXPECT_FALSE(h.W().pNotes->Visible());
  EXPECT_EQ(h.W().reNotes->Text(), u"");
}

}  // namespace
}  // namespace gv::test
