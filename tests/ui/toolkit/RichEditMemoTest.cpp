#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include "ui/qt/QtMemo.h"
#include "ui/qt/QtRichEdit.h"

namespace gv::qtk {
namespace {

QTextCharFormat FormatAt(TQtRichEdit& edit, int position) {
  QTextCursor c(edit.Widget()->document());
  c.setPosition(position + 1);  // the format of the character before
  return c.charFormat();
}

class RichEdit : public ::testing::Test {
 protected:
  void SetUp() override { edit.SetBounds({3, 2, 281, 365}); }

  // Shows the host, active, with a second control below the edit that can
  // take the focus away from it.
  void ShowWithAnotherControl() {
    other.setGeometry(0, 370, 100, 10);
    host.resize(300, 380);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  }

  QWidget host;
  TQtRichEdit edit{&host};
  QLineEdit other{&host};
};

TEST_F(RichEdit, LineBreaksAreOnePositionAndComeBackAsCrLf) {
  edit.SetText(u"fire\r\n\r\ndoor\nlock\rkey");
  EXPECT_EQ(edit.TextLength(), 19);
  EXPECT_EQ(edit.Text(), u"fire\r\n\r\ndoor\r\nlock\r\nkey");
  EXPECT_EQ(edit.FindText(u"door", 0, 19, false, false), 6);
  EXPECT_EQ(edit.FindText(u"key", 0, 19, false, false), 16);
  edit.SetSelStart(6);
  edit.SetSelLength(9);
  EXPECT_EQ(edit.SelStart(), 6);
  EXPECT_EQ(edit.SelLength(), 9);
  EXPECT_EQ(edit.SelectedText(), u"door\r\nlock");
  edit.SelectAll();
  EXPECT_EQ(edit.SelStart(), 0);
  EXPECT_EQ(edit.SelLength(), 19);
  edit.SetSelStart(100);
  EXPECT_EQ(edit.SelStart(), 19);
  EXPECT_EQ(edit.SelLength(), 0);
}

struct FindCase {
  const char* name;
  const char16_t* word;
  int start;
  int end;
  bool wholeWord;
  bool matchCase;
  int expected;
};

class RichEditFind : public RichEdit, public ::testing::WithParamInterface<FindCase> {};

//                   0         1         2
//                   0123456789012345678901234
constexpr char16_t kFindText[] = u"Fire firewall FIRE fire.";

TEST_P(RichEditFind, Finds) {
  const FindCase& c = GetParam();
  edit.SetText(kFindText);
  EXPECT_EQ(edit.FindText(c.word, c.start, c.end, c.wholeWord, c.matchCase), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RichEditFind,
                         ::testing::Values(FindCase{"AnyCase", u"fire", 0, 24, false, false, 0},
                                           FindCase{"MatchCase", u"fire", 0, 24, false, true, 5},
                                           FindCase{"WholeWordMatchCase", u"fire", 0, 24, true, true, 19},
                                           FindCase{"WholeWordAnyCaseFromOne", u"fire", 1, 24, true, false, 14},
                                           FindCase{"Capitals", u"FIRE", 1, 24, false, true, 14},
                                           FindCase{"MatchMustEndInsideRange", u"fire", 15, 22, false, false, -1},
                                           FindCase{"MatchEndingAtRangeEnd", u"fire", 15, 23, false, false, 19},
                                           FindCase{"Missing", u"smoke", 0, 24, false, false, -1},
                                           FindCase{"EmptyRange", u"fire", 5, 5, false, false, -1}),
                         [](const ::testing::TestParamInfo<FindCase>& param) { return std::string(param.param.name); });

TEST_F(RichEdit, FindsOverlappingOccurrencesFromEachStart) {
  edit.SetText(u"aaaa");
  EXPECT_EQ(edit.FindText(u"aa", 0, 4, false, false), 0);
  EXPECT_EQ(edit.FindText(u"aa", 1, 4, false, false), 1);
  EXPECT_EQ(edit.FindText(u"aa", 2, 4, false, false), 2);
  EXPECT_EQ(edit.FindText(u"aa", 3, 4, false, false), -1);
}

TEST_F(RichEdit, SelectionFormatAppliesColourAndStylesToTheSelectionOnly) {
  edit.SetText(u"heading\r\n\r\nthe note");
  edit.SetSelStart(0);
  edit.SetSelLength(7);
  edit.SetSelectionFormat({139, 0, 0}, true, false, false, false, 10);
  edit.SetSelStart(15);
  edit.SetSelLength(4);
  edit.SetSelectionFormat({139, 0, 0}, false, false, true, false, 0);

  const QTextCharFormat heading = FormatAt(edit, 3);
  EXPECT_EQ(heading.foreground().color(), QColor(139, 0, 0));
  EXPECT_EQ(heading.fontWeight(), QFont::Bold);
  EXPECT_FALSE(heading.fontUnderline());
  EXPECT_EQ(heading.fontPointSize(), 10);

  const QTextCharFormat mark = FormatAt(edit, 16);
  EXPECT_EQ(mark.foreground().color(), QColor(139, 0, 0));
  EXPECT_TRUE(mark.fontUnderline());
  EXPECT_NE(mark.fontWeight(), QFont::Bold);
  EXPECT_FALSE(mark.hasProperty(QTextFormat::FontPointSize)) << "size 0 keeps the size";

  const QTextCharFormat plain = FormatAt(edit, 11);
  EXPECT_FALSE(plain.fontUnderline());
  EXPECT_NE(plain.foreground().color(), QColor(139, 0, 0));
}

TEST_F(RichEdit, SelectionFormatReplacesEarlierStyleFlags) {
  edit.SetText(u"word");
  edit.SelectAll();
  edit.SetSelectionFormat({0, 0, 0}, true, true, true, true, 0);
  edit.SetSelectionFormat({139, 0, 0}, false, false, true, false, 0);
  const QTextCharFormat f = FormatAt(edit, 1);
  EXPECT_NE(f.fontWeight(), QFont::Bold);
  EXPECT_FALSE(f.fontItalic());
  EXPECT_TRUE(f.fontUnderline());
  EXPECT_FALSE(f.fontStrikeOut());
}

TEST_F(RichEdit, LineCountFollowsTheLayout) {
  edit.SetText(u"");
  EXPECT_EQ(edit.LineCount(), 0);
  edit.SetText(u"one");
  EXPECT_EQ(edit.LineCount(), 1);
  edit.SetText(u"one\r\n");
  EXPECT_EQ(edit.LineCount(), 1) << "an empty last line does not count";
  edit.SetText(u"one\r\n\r\ntwo");
  EXPECT_EQ(edit.LineCount(), 3);
  EXPECT_EQ(edit.LineLengthsSum(), 6);
}

TEST_F(RichEdit, LongTextWrapsAtTheBoxWidthBeforeItIsShown) {
  std::u16string text;
  for (int i = 0; i < 40; ++i) text += u"intrusion ";
  edit.SetText(text);
  const int wide = edit.LineCount();
  edit.SetWidth(100);
  const int narrow = edit.LineCount();
  EXPECT_GT(wide, 1);
  EXPECT_GT(narrow, wide);
  EXPECT_EQ(edit.LineLengthsSum(), static_cast<int>(text.size()));
  edit.SetVerticalScrollBarVisible(true);
  EXPECT_GE(edit.LineCount(), narrow) << "the bar takes room from the text";
  EXPECT_TRUE(edit.VerticalScrollBarVisible());
}

TEST_F(RichEdit, TextHeightIsWhatEachLineTakesOnScreen) {
  QTextDocument* document = edit.Widget()->document();
  edit.SetText(u"Jj");
  const qreal oneLine = document->size().height();
  std::u16string elevenLines = u"Jj";
  for (int i = 0; i < 10; ++i) elevenLines += u"\r\nJj";
  edit.SetText(elevenLines);
  ASSERT_EQ(edit.LineCount(), 11);
  const qreal perLine = (document->size().height() - oneLine) / 10;
  EXPECT_NEAR(edit.TextHeightJj(), perLine, 1.0);
  EXPECT_GT(edit.TextHeightJj(), 8);
}

TEST(RichEditScratch, WorksHiddenWithoutParent) {
  TQtRichEdit scratch;
  EXPECT_FALSE(scratch.Widget()->isVisible());
  scratch.SetText(u"cafe\r\nhotel");
  EXPECT_EQ(scratch.FindText(u"hotel", 0, scratch.TextLength(), true, false), 5);
}

TEST_F(RichEdit, MouseAndFocusEvents) {
  ASSERT_NO_FATAL_FAILURE(ShowWithAnotherControl());
  edit.SetText(u"some note text");
  int enters = 0;
  std::vector<tk::TMouseButton> presses;
  edit.OnEnter = [&] { ++enters; };
  edit.OnMouseDown = [&](tk::TMouseButton b, int, int) { presses.push_back(b); };
  other.setFocus();
  EXPECT_EQ(enters, 0);
  edit.Widget()->setFocus();
  EXPECT_EQ(enters, 1);
  QTest::mouseClick(edit.Widget()->viewport(), Qt::RightButton, {}, QPoint(10, 5));
  QTest::mouseClick(edit.Widget()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
  EXPECT_EQ(presses, (std::vector<tk::TMouseButton>{tk::TMouseButton::Right, tk::TMouseButton::Left}));
  EXPECT_EQ(edit.Widget()->contextMenuPolicy(), Qt::PreventContextMenu);
  const QPoint global = edit.MapToGlobal(10, 5);
  EXPECT_EQ(edit.Widget()->viewport()->mapFromGlobal(global), QPoint(10, 5));
}

// Without the focus the selection is not drawn: the last mark stays
// selected after marking, and must look like every other mark. With the
// focus it shows.
TEST_F(RichEdit, SelectionShowsOnlyWithTheFocus) {
  ASSERT_NO_FATAL_FAILURE(ShowWithAnotherControl());
  edit.SetText(u"fire alarm\r\n\r\nA signal that warns of a fire.");
  edit.SetSelStart(0);
  edit.SetSelLength(10);
  edit.SetSelectionFormat({139, 0, 0}, true, false, false, false, 11);
  edit.SetSelStart(14);
  edit.SetSelLength(6);
  edit.SetSelectionFormat({139, 0, 0}, false, false, true, false, 0);
  const auto picture = [&] {
    QApplication::processEvents();
    return edit.Widget()->grab().toImage();
  };
  other.setFocus();
  const QImage markSelected = picture();
  edit.SetSelStart(26);
  edit.SetSelLength(5);  // plain text, as a user leaves it selected
  const QImage plainSelected = picture();
  EXPECT_EQ(edit.SelectedText(), u"warns") << "the selection is kept";
  edit.SetSelStart(0);
  const QImage unselected = picture();
  EXPECT_EQ(markSelected, unselected) << "the last mark looks like the others";
  EXPECT_EQ(plainSelected, unselected) << "plain text does not turn into a mark";
  edit.SetSelStart(26);
  edit.SetSelLength(5);
  edit.Widget()->setFocus();
  EXPECT_NE(picture(), unselected) << "with the focus it shows";
}

TEST(Memo, SetAndAppendKeepLineBreaks) {
  QWidget host;
  TQtMemo memo(&host);
  memo.SetText(u"Terms of use.\r\n\r\n");
  memo.AppendText(u"WARRANTY: none.");
  EXPECT_EQ(memo.Text(), u"Terms of use.\r\n\r\nWARRANTY: none.");
  memo.SetText(u"");
  memo.AppendText(u"WARRANTY");
  EXPECT_EQ(memo.Text(), u"WARRANTY");
  EXPECT_TRUE(memo.Widget()->isReadOnly());
}

}  // namespace
}  // namespace gv::qtk
