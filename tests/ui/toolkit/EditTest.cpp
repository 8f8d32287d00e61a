#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QWidget>
#include <stdexcept>

#include "ui/qt/QtButton.h"
#include "ui/qt/QtEdit.h"

namespace gv::qtk {
namespace {

class EditBox : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(300, 60);
    edit.SetBounds({3, 6, 121, 19});
    button.SetBounds({130, 2, 57, 19});
    edit.OnChange = [this] { changes.push_back(edit.Text()); };
  }
  void ShowActive() {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QWidget window;
  TQtEdit edit{&window};
  TQtButton button{&window};
  std::vector<std::u16string> changes;
};

TEST_F(EditBox, OnChangeRunsForTypingAndForCode) {
  ShowActive();
  edit.SetFocus();
  QTest::keyClicks(edit.Widget(), "fi");
  edit.SetText(u"fire");
  edit.SetText(u"fire");  // no change, no event
  EXPECT_EQ(changes, (std::vector<std::u16string>{u"f", u"fi", u"fire"}));
}

TEST_F(EditBox, MaximumLengthStopsTypingAndZeroMeansNone) {
  ShowActive();
  edit.SetFocus();
  edit.SetMaxLength(5);
  EXPECT_EQ(edit.MaxLength(), 5);
  QTest::keyClicks(edit.Widget(), "abcdefg");
  EXPECT_EQ(edit.Text(), u"abcde");
  edit.SetMaxLength(0);
  EXPECT_EQ(edit.MaxLength(), 0);
  QTest::keyClicks(edit.Widget(), "fg");
  EXPECT_EQ(edit.Text(), u"abcdefg");
}

TEST_F(EditBox, SetFocusSaysWhetherTheBoxCouldTakeIt) {
  EXPECT_FALSE(edit.SetFocus()) << "window not shown";
  ShowActive();
  edit.SetEnabled(false);
  EXPECT_FALSE(edit.SetFocus()) << "box disabled";
  EXPECT_FALSE(edit.Focused());
  edit.SetEnabled(true);
  window.setEnabled(false);
  EXPECT_FALSE(edit.SetFocus()) << "parent disabled";
  window.setEnabled(true);
  EXPECT_TRUE(edit.SetFocus());
  EXPECT_TRUE(edit.Focused());
}

TEST_F(EditBox, CaretAtTheEndWithNothingSelected) {
  edit.SetText(u"abc");
  edit.SetSelStart(0);
  edit.SetSelLength(3);
  EXPECT_EQ(edit.SelStart(), 0);
  EXPECT_EQ(edit.SelLength(), 3);
  edit.SetSelLength(0);
  edit.SetSelStart(4);  // one past the end is held at the end
  EXPECT_EQ(edit.SelStart(), 3);
  EXPECT_EQ(edit.SelLength(), 0);
  edit.SetSelStart(1);
  edit.SetSelLength(10);
  EXPECT_EQ(edit.SelLength(), 2);
}

TEST_F(EditBox, EnterPressesTheEnabledDefaultButton) {
  ShowActive();
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  button.SetDefault(true);
  edit.SetFocus();
  QTest::keyClick(edit.Widget(), Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
  button.SetEnabled(false);
  QTest::keyClick(edit.Widget(), Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
  button.SetEnabled(true);
  int own = 0;
  edit.OnReturnPressed = [&] { ++own; };
  QTest::keyClick(edit.Widget(), Qt::Key_Enter);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(clicks, 1) << "a handler of its own replaces the default button";
}

// A pair that would straddle the limit is left out whole, however it comes:
// typed, pasted, set by code, or by lowering the limit.
TEST_F(EditBox, MaximumLengthNeverPartsASurrogatePair) {
  ShowActive();
  edit.SetFocus();
  edit.SetMaxLength(5);
  const QString pair = QString::fromUtf16(u"\U0001F525");  // two units
  QTest::keyClicks(edit.Widget(), "abcd");
  QInputMethodEvent typed;  // as an input method commits it: both halves at once
  typed.setCommitString(pair);
  QCoreApplication::sendEvent(edit.Widget(), &typed);
  EXPECT_EQ(edit.Text(), u"abcd") << "typed";
  edit.SetText(u"");
  QApplication::clipboard()->setText(QStringLiteral("abcd") + pair + QStringLiteral("xyz"));
  QTest::keyClick(edit.Widget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.Text(), u"abcd") << "pasted";
  edit.SetText(u"ab\U0001F525cd");
  EXPECT_EQ(edit.Text(), u"ab\U0001F525c") << "a pair before the cut stays";
  edit.SetMaxLength(0);
  edit.SetText(u"abcd\U0001F525");
  edit.SetMaxLength(5);
  EXPECT_EQ(edit.Text(), u"abcd") << "limit lowered";
  // Pasted in the middle, the cut falls in what was pasted.
  edit.SetText(u"ab");
  edit.SetSelStart(1);
  QApplication::clipboard()->setText(QStringLiteral("12") + pair);
  QTest::keyClick(edit.Widget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.Text(), u"a12b");
  EXPECT_EQ(edit.SelStart(), 3);
}

struct OneLineCase {
  const char* name;
  QString pasted;
  std::u16string expected;
};

class EditOneLine : public EditBox, public ::testing::WithParamInterface<OneLineCase> {};

// What a one-line box cannot show turns into spaces, so what is seen is
// what is searched.
TEST_P(EditOneLine, PastedControlCharactersBecomeSpaces) {
  const OneLineCase& c = GetParam();
  ShowActive();
  edit.SetFocus();
  QApplication::clipboard()->setText(c.pasted);
  changes.clear();
  QTest::keyClick(edit.Widget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.Text(), c.expected);
  EXPECT_EQ(changes, std::vector<std::u16string>{c.expected}) << "one change event";
  EXPECT_EQ(edit.SelStart(), static_cast<int>(c.expected.size())) << "caret after the pasted text";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditOneLine,
    ::testing::Values(OneLineCase{"LineFeed", QStringLiteral("fire\nalarm"), u"fire alarm"},
                      OneLineCase{"CrLf", QStringLiteral("fire\r\nalarm"), u"fire alarm"},
                      OneLineCase{"Cr", QStringLiteral("fire\ralarm"), u"fire alarm"},
                      OneLineCase{"Tab", QStringLiteral("fire\talarm"), u"fire alarm"},
                      OneLineCase{"Nul", QString(QStringLiteral("fire")) + QChar(0) + QStringLiteral("alarm"),
                                  u"fire alarm"},
                      OneLineCase{"LineSeparator", QString::fromUtf16(u"fire\u2028alarm"), u"fire alarm"},
                      OneLineCase{"NextLine", QString::fromUtf16(u"fire\u0085alarm"), u"fire alarm"},
                      OneLineCase{"NoBreakSpaceStays", QString::fromUtf16(u"fire\u00A0alarm"), u"fire\u00A0alarm"}),
    [](const ::testing::TestParamInfo<OneLineCase>& param) { return std::string(param.param.name); });

TEST_F(EditBox, DroppedLineBreaksReachTheHandlerAsSpaces) {
  std::vector<std::u16string> dropped;
  edit.OnDropText = [&](const std::u16string& t) { dropped.push_back(t); };
  QMimeData data;
  data.setText(QStringLiteral("fire\r\nalarm\tpanel"));
  QDragEnterEvent enter(QPoint(10, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(edit.Widget(), &enter);
  QDropEvent drop(QPoint(10, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(edit.Widget(), &drop);
  EXPECT_EQ(dropped, std::vector<std::u16string>{u"fire alarm panel"});
}

struct DropCase {
  const char* name;
  bool withText;
  Qt::DropActions offered;
  bool accepted;
};

class EditDrop : public EditBox, public ::testing::WithParamInterface<DropCase> {};

// Only text offered as a copy or a link is taken, and it goes to the
// handler: the box's own text stays as it was.
TEST_P(EditDrop, TakesPlainTextAsCopyOrLink) {
  const DropCase& c = GetParam();
  edit.SetText(u"abc");
  changes.clear();
  std::vector<std::u16string> dropped;
  edit.OnDropText = [&](const std::u16string& t) { dropped.push_back(t); };
  QMimeData data;
  if (c.withText) {
    data.setText(QStringLiteral("fire door"));
  } else {
    data.setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02", 2));
  }
  const QPoint at(10, 8);
  QDragEnterEvent enter(at, c.offered, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(edit.Widget(), &enter);
  EXPECT_EQ(enter.isAccepted(), c.accepted);
  QDragMoveEvent move(at, c.offered, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(edit.Widget(), &move);
  EXPECT_EQ(move.isAccepted(), c.accepted);
  QDropEvent drop(at, c.offered, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(edit.Widget(), &drop);
  EXPECT_EQ(drop.isAccepted(), c.accepted);
  if (c.accepted) {
    EXPECT_TRUE(drop.dropAction() == Qt::CopyAction || drop.dropAction() == Qt::LinkAction);
    EXPECT_EQ(dropped, std::vector<std::u16string>{u"fire door"});
  } else {
    EXPECT_TRUE(dropped.empty());
  }
  EXPECT_EQ(edit.Text(), u"abc");
  EXPECT_TRUE(changes.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, EditDrop,
                         ::testing::Values(DropCase{"CopyText", true, Qt::CopyAction, true},
                                           DropCase{"LinkText", true, Qt::LinkAction, true},
                                           DropCase{"CopyOrMoveText", true, Qt::CopyAction | Qt::MoveAction, true},
                                           DropCase{"MoveOnlyText", true, Qt::MoveAction, false},
                                           DropCase{"NoText", false, Qt::CopyAction | Qt::LinkAction, false}),
                         [](const ::testing::TestParamInfo<DropCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gv::qtk
