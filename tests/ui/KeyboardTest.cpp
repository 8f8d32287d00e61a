// The window as a keyboard and mouse user meets it: Enter from anywhere,
// "Always on top" that keeps the window as it is, clicks on the greyed
// window while the about panel shows, and what may come into the search box.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>

#include "WindowHarness.h"

namespace gv::test {
namespace {

void ShowActive(TfMain& w) {
  AsQt(w.fMain).Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(AsQt(w.fMain).Widget()));
}

// A click as the window system delivers it: the receiver is whatever lies
// under that point of the window.
void ClickThroughWindow(TfMain& w, QWidget* target, QPoint local) {
  const QPoint at = target->mapTo(AsQt(w.fMain).Widget(), local);
  QTest::mouseClick(AsQt(w.fMain).Widget()->windowHandle(), Qt::LeftButton, {}, at);
  QApplication::processEvents();
}

void ClickCentre(QWidget* target) { QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(6, target->height() / 2)); }

QWidget* Focused() { return QApplication::focusWidget(); }

void TabFrom(QWidget* start, int times) {
  start->setFocus(Qt::OtherFocusReason);
  for (int i = 0; i < times; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

struct TEnterCase {
  const char* name;
  const TEdition& (*edition)();
  // Puts the focus where the case says, as a user would.
  std::function<void(TfMain&)> focus;
  std::function<QWidget*(TfMain&)> expected;
};

template <class TControl>
TEnterCase Clicked(const char* name, std::unique_ptr<TControl> TfMain::*control,
                   const TEdition& (*edition)() = &ShippedEdition) {
  return {name, edition, [control](TfMain& w) { ClickCentre(WidgetOf(w.*control)); },
          [control](TfMain& w) -> QWidget* { return WidgetOf(w.*control); }};
}

class EnterKey : public ::testing::TestWithParam<TEnterCase> {};

// Wherever the focus is, Enter runs the full search, and runs it once.
TEST_P(EnterKey, PressesTheDefaultButtonOnce) {
  const TEnterCase& c = GetParam();
  TWindowHarness h(c.edition(), true);
  TfMain& w = h.W();
  ShowActive(w);
  ClickCentre(AsQt(w.EditSearch).Widget());
  QTest::keyClicks(AsQt(w.EditSearch).Widget(), "alarm");
  c.focus(w);
  ASSERT_EQ(Focused(), c.expected(w));
  ASSERT_TRUE(h.Label().empty()) << "typing or an option change empties the count";
  QSignalSpy clicks(AsQt(w.btnSearch1).Widget(), &QPushButton::clicked);
  QTest::keyClick(Focused(), Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_FALSE(h.Label().empty()) << "the search ran";
  QTest::keyClick(Focused(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(clicks.count(), 2) << "the keypad's Enter too";
  EXPECT_TRUE(h.Boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Focus, EnterKey,
    ::testing::Values(
        Clicked("SearchBox", &TfMain::EditSearch), Clicked("WholeWordsOnly", &TfMain::chkWholeWordsOnly),
        Clicked("CaseSensitive", &TfMain::chkCaseSensitive), Clicked("IgnoreAccents", &TfMain::chkIgnoreAccents),
        Clicked("SearchInLanguage1", &TfMain::chkSearchInLang1),
        Clicked("SearchInLanguage2", &TfMain::chkSearchInLang2), Clicked("AlwaysOnTop", &TfMain::chkOnTop),
        // A listing gives the search box the focus: the order buttons are
        // reached by Tab, which stops at the checked one of the group.
        TEnterCase{"DisplayOrder1", &ShippedEdition, [](TfMain& w) { TabFrom(AsQt(w.EditSearch).Widget(), 2); },
                   [](TfMain& w) -> QWidget* { return AsQt(w.rbDisplayOrder1).Widget(); }},
        TEnterCase{"DisplayOrder2", &ShippedEdition,
                   [](TfMain& w) {
                     ClickCentre(AsQt(w.rbDisplayOrder2).Widget());
                     TabFrom(AsQt(w.EditSearch).Widget(), 2);
                   },
                   [](TfMain& w) -> QWidget* { return AsQt(w.rbDisplayOrder2).Widget(); }},
        Clicked("Interface1", &TfMain::rbIntLang1, &TestEditionTwoInterfaces),
        Clicked("Interface2", &TfMain::rbIntLang2, &TestEditionTwoInterfaces),
        TEnterCase{"ResultsList", &ShippedEdition,
                   [](TfMain& w) {
                     TabFrom(AsQt(w.chkOnTop).Widget(), 1);
                     QTest::keyClick(AsQt(w.lvResults).View(), Qt::Key_Down);
                   },
                   [](TfMain& w) -> QWidget* { return AsQt(w.lvResults).View(); }},
        TEnterCase{"SearchButton", &ShippedEdition,
                   [](TfMain& w) { QTest::keyClick(AsQt(w.EditSearch).Widget(), Qt::Key_Tab); },
                   [](TfMain& w) -> QWidget* { return AsQt(w.btnSearch1).Widget(); }}),
    [](const ::testing::TestParamInfo<TEnterCase>& param) { return std::string(param.param.name); });

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowActive(W);
    H.Type(u"alarm");
  }
  TWindowHarness H{ShippedEdition(), true};
  TfMain& W = H.W();
  QSignalSpy Clicks{AsQt(W.btnSearch1).Widget(), &QPushButton::clicked};
};

TEST_F(Window, EnterDoesNothingWhileTheAboutPanelHoldsTheWindow) {
  W.LoadAboutPanel();
  for (QWidget* target :
       std::initializer_list<QWidget*>{AsQt(W.fMain).Widget(), AsQt(W.fMain).Client(), AsQt(W.EditSearch).Widget()})
    QTest::keyClick(target, Qt::Key_Return);
  EXPECT_EQ(Clicks.count(), 0);
  EXPECT_TRUE(W.pAbout->Visible());
}

TEST_F(Window, EnterDoesNothingWhileAMessageBoxHoldsTheApplication) {
  W.EditSearch->SetFocus();
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Glossary"), QStringLiteral("Search text must be at least 3"),
                  QMessageBox::Ok, AsQt(W.fMain).Widget());
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  QApplication::processEvents();
  QTest::keyClick(AsQt(W.EditSearch).Widget(), Qt::Key_Return);
  EXPECT_EQ(Clicks.count(), 0);
  box.close();
  QApplication::processEvents();
  QTest::keyClick(AsQt(W.EditSearch).Widget(), Qt::Key_Return);
  EXPECT_EQ(Clicks.count(), 1);
}

TEST_F(Window, HeldEnterSearchesOnce) {
  W.EditSearch->SetFocus();
  QTest::keyPress(AsQt(W.EditSearch).Widget(), Qt::Key_Return);
  for (int i = 0; i < 3; ++i) {
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(AsQt(W.EditSearch).Widget(), &repeat);
  }
  QTest::keyRelease(AsQt(W.EditSearch).Widget(), Qt::Key_Return);
  EXPECT_EQ(Clicks.count(), 1);
}

// "Always on top" keeps the native window, its activation and the focus
// on the box just clicked: the next key still counts.
TEST_F(Window, AlwaysOnTopKeepsTheWindowActiveWithItsFocus) {
  QWidget* window = AsQt(W.fMain).Widget();
  QWindow* native = window->windowHandle();
  const WId id = window->winId();
  for (bool onTop : {true, false}) {
    ClickCentre(AsQt(W.chkOnTop).Widget());
    QApplication::processEvents();
    EXPECT_EQ(W.chkOnTop->Checked(), onTop);
    EXPECT_EQ(W.fMain->StayOnTop(), onTop);
    EXPECT_EQ(window->windowHandle(), native);
    EXPECT_EQ(window->winId(), id);
    EXPECT_TRUE(window->isActiveWindow());
    EXPECT_EQ(Focused(), AsQt(W.chkOnTop).Widget());
  }
  QTest::keyClick(Focused(), Qt::Key_Return);
  EXPECT_EQ(Clicks.count(), 1);
}

struct TGreyCase {
  const char* name;
  std::function<QWidget*(TfMain&)> target;
};

class GreyedWindow : public ::testing::TestWithParam<TGreyCase> {};

// While the start-up panel shows, the window's controls are disabled; a
// click on any of them (where the panel does not cover it) is a click on the
// window and closes the panel.
TEST_P(GreyedWindow, ClickClosesTheStartUpPanel) {
  TWindowHarness h(ShippedEdition(), true);
  TfMain& w = h.W();
  ShowActive(w);
  w.LoadAboutPanel();
  ASSERT_FALSE(w.pResults->Enabled());
  QWidget* target = GetParam().target(w);
  ASSERT_FALSE(target->isEnabled());
  const bool wasChecked = w.chkWholeWordsOnly->Checked();
  ClickThroughWindow(w, target, QPoint(5, target->height() / 2));
  EXPECT_FALSE(w.pAbout->Visible());
  EXPECT_EQ(w.chkWholeWordsOnly->Checked(), wasChecked) << "the greyed control took no click";
  EXPECT_EQ(Focused(), AsQt(w.EditSearch).Widget());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, GreyedWindow,
    ::testing::Values(
        TGreyCase{"ResultsList", [](TfMain& w) -> QWidget* { return AsQt(w.lvResults).View()->viewport(); }},
        TGreyCase{"SearchBox", [](TfMain& w) -> QWidget* { return AsQt(w.EditSearch).Widget(); }},
        TGreyCase{"OptionCheckBox", [](TfMain& w) -> QWidget* { return AsQt(w.chkWholeWordsOnly).Widget(); }},
        TGreyCase{"OptionGroup", [](TfMain& w) -> QWidget* { return AsQt(w.gbSearchOptions).Widget(); }},
        TGreyCase{"InfoPicture", [](TfMain& w) -> QWidget* { return AsQt(w.imgInfo).Widget(); }}),
    [](const ::testing::TestParamInfo<TGreyCase>& param) { return std::string(param.param.name); });

TEST_F(Window, ClickOnAnEnabledControlLeavesTheWindowAlone) {
  int clicks = 0;
  W.fMain->OnClick = [&] { ++clicks; };
  ClickThroughWindow(W, AsQt(W.chkWholeWordsOnly).Widget(), {5, 12});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(W.chkWholeWordsOnly->Checked());
}

// A dropped text is cut to 40 units, but never inside a surrogate pair.
TEST_F(Window, DroppedTextIsCutBeforeAPairWouldBeParted) {
  const std::u16string dropped = std::u16string(39, u'a') + u"\U0001F525" + u" alarm";
  QMimeData data;
  data.setText(QString::fromStdU16String(dropped));
  QDragEnterEvent enter(QPoint(10, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(AsQt(W.EditSearch).Widget(), &enter);
  QDropEvent drop(QPoint(10, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(AsQt(W.EditSearch).Widget(), &drop);
  EXPECT_EQ(W.EditSearch->Text(), std::u16string(39, u'a'));
  EXPECT_EQ(Clicks.count(), 0);
  EXPECT_EQ(H.Label(), u"0 matches") << "and the search ran for it";
}

// A pasted line break is a space, so the pasted text finds what the same
// text typed finds.
TEST_F(Window, PastedLineBreakSearchesAsASpace) {
  H.Search(u"fire alarm");
  const std::u16string typed = H.Label();
  const std::vector<std::u16string> rows = H.Captions();
  ASSERT_NE(typed, u"0 matches");
  H.Type(u"");
  W.EditSearch->SetFocus();
  QApplication::clipboard()->setText(QStringLiteral("fire\nalarm"));
  QTest::keyClick(AsQt(W.EditSearch).Widget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(W.EditSearch->Text(), u"fire alarm");
  QTest::keyClick(AsQt(W.EditSearch).Widget(), Qt::Key_Return);
  EXPECT_EQ(H.Label(), typed);
  EXPECT_EQ(H.Captions(), rows);
}

struct TMenuKeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

class ListMenuKey : public ::testing::TestWithParam<TMenuKeyCase> {};

// The list's copy menu opens from the keyboard for the selected row, shows
// to screen readers, and its copy takes column 1 (no pointer to go by).
TEST_P(ListMenuKey, OpensTheCopyMenuForTheSelectedRow) {
  TWindowHarness h(ShippedEdition(), true);
  TfMain& w = h.W();
  ShowActive(w);
  h.Search(u"detector");
  // The typing's list jump may still be due; let it come first.
  for (int i = 0; i < 250 && w.timerListViewSearch->Enabled(); ++i) QTest::qWait(20);
  QTreeView* list = AsQt(w.lvResults).View();
  list->setFocus();
  const int row = w.lvResults->ItemIndex() + 1;
  QTest::keyClick(list, Qt::Key_Down);
  ASSERT_EQ(w.lvResults->ItemIndex(), row);
  // The pointer last moved over column 2: a right-click copy would take it.
  QTest::mouseMove(list->viewport(), QPoint(5, 5));
  QTest::mouseMove(list->viewport(), QPoint(w.Listing->ColumnWidth1() + 20, 5));
  ASSERT_GT(w.LastListMouseX, w.Listing->ColumnWidth1());
  QTest::keyClick(list, GetParam().key, GetParam().modifiers);
  QMenu* menu = AsQt(w.menuResults).Menu();
  ASSERT_TRUE(menu->isVisible());
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::PopupMenu);
  EXPECT_FALSE(iface->state().invisible);
  ASSERT_GE(iface->childCount(), 1);
  EXPECT_EQ(iface->child(0)->role(), QAccessible::MenuItem);
  EXPECT_EQ(iface->child(0)->text(QAccessible::Name), QStringLiteral("Copy"));
  QApplication::clipboard()->clear();
  QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(QApplication::clipboard()->text().toStdU16String(), TfMain::RemoveBracketed(h.Caption(row)));
}

INSTANTIATE_TEST_SUITE_P(Keys, ListMenuKey,
                         ::testing::Values(TMenuKeyCase{"MenuKey", Qt::Key_Menu, Qt::NoModifier},
                                           TMenuKeyCase{"ShiftF10", Qt::Key_F10, Qt::ShiftModifier}),
                         [](const ::testing::TestParamInfo<TMenuKeyCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(Window, MenuKeyWithoutASelectedRowOpensNothing) {
  W.lvResults->SetItemIndex(-1);
  AsQt(W.lvResults).View()->setFocus();
  QTest::keyClick(AsQt(W.lvResults).View(), Qt::Key_Menu);
  EXPECT_FALSE(AsQt(W.menuResults).IsOpen());
}

}  // namespace
}  // namespace gv::test
