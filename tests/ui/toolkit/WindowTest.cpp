#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QTreeView>
#include <QWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include "ui/qt/QtButton.h"
#include "ui/qt/QtCaptionBar.h"
#include "ui/qt/QtLabel.h"
#include "ui/qt/QtWindow.h"

namespace gv::qtk {
namespace {

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    window.SetCaption(u"Security Glossary");
    window.SetClientSize(827, 411);
  }
  void ShowAt(QPoint where) {
    window.Widget()->move(where);
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.Widget()));
  }
  static void Send(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
  }
  TQtWindow window;
};

TEST_F(Window, OuterSizeIsClientPlusCaptionAndBorder) {
  window.SetClientSize(517, 411);
  EXPECT_EQ(window.ClientWidth(), 517);
  EXPECT_EQ(window.ClientHeight(), 411);
  EXPECT_EQ(window.OuterWidth(), 517 + 2 * TQtWindow::BorderWidth);
  EXPECT_EQ(window.OuterHeight(), 411 + window.CaptionHeight() + 2 * TQtWindow::BorderWidth);
  EXPECT_EQ(window.Widget()->size(), QSize(window.OuterWidth(), window.OuterHeight()));
  EXPECT_EQ(window.Client()->size(), QSize(517, 411));
  EXPECT_EQ(window.Widget()->minimumSize(), window.Widget()->maximumSize()) << "not resizable";
  EXPECT_GE(window.CaptionHeight(), 22);
  EXPECT_LE(window.CaptionHeight(), 24);
  EXPECT_TRUE(window.Widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window.Caption(), u"Security Glossary");
  EXPECT_EQ(window.CaptionBar()->Caption(), QStringLiteral("Security Glossary"));
}

TEST_F(Window, AnchoredControlsFollowTheRightAndBottomEdges) {
  TQtLabel copyright(window.Client());
  copyright.SetBounds({742, 390, 60, 13});
  copyright.SetAnchors(true, true);
  TQtButton fixed(window.Client());
  fixed.SetBounds({130, 2, 57, 19});
  window.SetClientSize(517, 390);
  EXPECT_EQ(copyright.Left(), 742 - 310);
  EXPECT_EQ(copyright.Top(), 390 - 21);
  EXPECT_EQ(fixed.Left(), 130);
  EXPECT_EQ(fixed.Top(), 2);
}

TEST_F(Window, StayOnTopTogglesWithoutMovingOrHiding) {
  ShowAt({120, 90});
  const QPoint where = window.Widget()->pos();
  window.SetStayOnTop(true);
  EXPECT_TRUE(window.StayOnTop());
  EXPECT_TRUE(window.Widget()->isVisible());
  EXPECT_EQ(window.Widget()->pos(), where);
  EXPECT_EQ(window.Widget()->size(), QSize(window.OuterWidth(), window.OuterHeight()));
  window.SetStayOnTop(false);
  EXPECT_FALSE(window.StayOnTop());
  EXPECT_TRUE(window.Widget()->isVisible());
  EXPECT_EQ(window.Widget()->pos(), where);
}

// The flag goes to the native window as it is: no new window (id), and the
// window keeps its activation and its focused control, so the next keys
// still arrive.
TEST_F(Window, StayOnTopKeepsTheNativeWindowActiveWithItsFocus) {
  QLineEdit box(window.Client());
  box.setGeometry(3, 6, 121, 19);
  ShowAt({120, 90});
  window.Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.Widget()));
  box.setFocus();
  QWindow* native = window.Widget()->windowHandle();
  const WId id = window.Widget()->winId();
  for (bool onTop : {true, false}) {
    window.SetStayOnTop(onTop);
    QApplication::processEvents();
    EXPECT_EQ(window.StayOnTop(), onTop);
    EXPECT_EQ(native->flags().testFlag(Qt::WindowStaysOnTopHint), onTop) << "read from the native window";
    EXPECT_EQ(window.Widget()->windowHandle(), native);
    EXPECT_EQ(window.Widget()->winId(), id);
    EXPECT_TRUE(window.Widget()->isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), &box);
    QTest::keyClicks(QApplication::focusWidget(), "a");
  }
  EXPECT_EQ(box.text(), QStringLiteral("aa"));
}

TEST_F(Window, StayOnTopSetBeforeShowingHolds) {
  window.SetStayOnTop(true);
  ShowAt({120, 90});
  EXPECT_TRUE(window.StayOnTop());
  EXPECT_TRUE(window.Widget()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(Window, DraggingTheCaptionMovesTheWindow) {
  ShowAt({100, 80});
  const QPoint start = window.Widget()->pos();
  QWidget* bar = window.CaptionBar();
  const QPoint grip(200, 10);
  Send(bar, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
  Send(bar, QEvent::MouseMove, grip + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
  // The bar has moved with the window: the pointer is again at its grip.
  Send(bar, QEvent::MouseMove, grip + QPoint(10, 5), Qt::NoButton, Qt::LeftButton);
  Send(bar, QEvent::MouseButtonRelease, grip + QPoint(10, 5), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(window.Widget()->pos(), start + QPoint(40, 25));
  Send(bar, QEvent::MouseMove, grip + QPoint(50, 50), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(window.Widget()->pos(), start + QPoint(40, 25)) << "no move after the release";
}

TEST_F(Window, RollUpShowsOnlyTheCaptionUntilClickedAgain) {
  ShowAt({100, 80});
  QTest::mouseClick(window.CaptionBar()->RollUpButton(), Qt::LeftButton);
  EXPECT_TRUE(window.RolledUp());
  EXPECT_EQ(window.Widget()->height(), window.CaptionHeight() + 2 * TQtWindow::BorderWidth);
  EXPECT_FALSE(window.Client()->isVisible());
  EXPECT_EQ(window.OuterHeight(), 411 + window.CaptionHeight() + 2) << "outer sizes are the rolled-down ones";
  QTest::mouseClick(window.CaptionBar()->RollUpButton(), Qt::LeftButton);
  EXPECT_FALSE(window.RolledUp());
  EXPECT_EQ(window.Widget()->height(), window.OuterHeight());
  EXPECT_TRUE(window.Client()->isVisible());
}

TEST_F(Window, SystemButtonOpensTheSystemMenu) {
  TQtMenuItem* about = window.SystemMenu().AddItem(u"About...");
  window.SystemMenu().AddItem(u"Close");
  ShowAt({100, 80});
  int abouts = 0;
  about->OnClick = [&] { ++abouts; };
  QTest::mouseClick(window.CaptionBar()->SystemButton(), Qt::LeftButton);
  EXPECT_TRUE(window.SystemMenu().IsOpen());
  window.SystemMenu().TriggerItem(0);
  EXPECT_EQ(abouts, 1);
  window.SystemMenu().Close();
}

TEST_F(Window, ClickOnTheClientSurfaceOnlyIsAWindowClick) {
  TQtLabel label(window.Client());
  label.SetBounds({8, 249, 0, 0});
  label.SetCaption(u"12 matches");
  ShowAt({100, 80});
  int clicks = 0;
  window.OnClick = [&] { ++clicks; };
  QTest::mouseClick(window.Client(), Qt::LeftButton, {}, QPoint(300, 300));
  EXPECT_EQ(clicks, 1);
  QTest::mouseClick(label.Widget(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(clicks, 1);
}

// A disabled control takes no clicks: they belong to the window beneath it,
// also through a disabled parent. An enabled control keeps its clicks.
TEST_F(Window, ClickOnADisabledControlIsAWindowClick) {
  QFrame panel(window.Client());
  panel.setGeometry(8, 8, 200, 100);
  QTreeView list(&panel);
  list.setGeometry(0, 0, 200, 100);
  QCheckBox box(window.Client());
  box.setGeometry(8, 120, 148, 25);
  box.setText(QStringLiteral("Whole words only"));
  ShowAt({100, 80});
  int clicks = 0;
  window.OnClick = [&] { ++clicks; };
  // Through the window system, so the press finds its receiver as a real one.
  const auto clickAt = [&](QWidget* target, QPoint local) {
    const QPoint at = target->mapTo(window.Widget(), local);
    QTest::mouseClick(window.Widget()->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
  };
  clickAt(list.viewport(), {50, 50});
  clickAt(&box, {5, 12});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(box.isChecked());
  panel.setEnabled(false);
  box.setEnabled(false);
  clickAt(list.viewport(), {50, 50});
  EXPECT_EQ(clicks, 1) << "inside a disabled panel";
  clickAt(&box, {5, 12});
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(box.isChecked()) << "the disabled box stays as it was";
}

TEST_F(Window, ActivationAndDestructionEvents) {
  int activations = 0;
  int destroys = 0;
  window.OnActivate = [&] { ++activations; };
  auto other = std::make_unique<TQtWindow>();
  other->OnDestroy = [&] { ++destroys; };
  ShowAt({100, 80});
  window.Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.Widget()));
  EXPECT_EQ(activations, 1);
  other.reset();
  EXPECT_EQ(destroys, 1);
}

TEST_F(Window, CentresOnTheScreen) {
  window.SetClientSize(517, 411);
  window.CenterOnScreen();
  const QRect area = window.Widget()->screen()->availableGeometry();
  const QPoint centre = window.Widget()->pos() + QPoint(window.OuterWidth() / 2, window.OuterHeight() / 2);
  EXPECT_LE((centre - area.center()).manhattanLength(), 2);
}

}  // namespace
}  // namespace gv::qtk
