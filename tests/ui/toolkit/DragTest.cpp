#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "ui/qt/QtDragSource.h"
#include "ui/qt/ScopedHook.h"

namespace gv::qtk {
namespace {

class DragDetect : public ::testing::Test {
 protected:
  void SetUp() override {
    widget.resize(200, 100);
    widget.show();
    widget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    QTest::mousePress(&widget, Qt::LeftButton, {}, press);
  }
  void TearDown() override {
    if (QGuiApplication::mouseButtons() & Qt::LeftButton) QTest::mouseRelease(&widget, Qt::LeftButton, {}, press);
  }
  // Runs the steps one after the other from inside the detection loop.
  bool DetectWhile(std::vector<std::function<void()>> steps) {
    for (size_t i = 0; i < steps.size(); ++i) QTimer::singleShot(0, &widget, steps[i]);
    return TQtDragSource::DragDetect(&widget, press);
  }
  const int d = QApplication::startDragDistance();
  QWidget widget;
  QPoint press{50, 50};
};

TEST_F(DragDetect, LeavingTheRectangleStartsADrag) {
  EXPECT_TRUE(DetectWhile({[&] { QTest::mouseMove(&widget, press + QPoint(d + 1, 0)); }}));
}

TEST_F(DragDetect, MovesInsideTheRectangleThenReleaseIsNoDrag) {
  EXPECT_FALSE(DetectWhile({[&] { QTest::mouseMove(&widget, press + QPoint(d, -d)); },
                            [&] { QTest::mouseRelease(&widget, Qt::LeftButton, {}, press + QPoint(d, -d)); }}));
}

TEST_F(DragDetect, EscapeEndsWithoutDrag) {
  EXPECT_FALSE(DetectWhile({[&] { QTest::keyClick(&widget, Qt::Key_Escape); }}));
}

TEST_F(DragDetect, ReleasedButtonMeansNoWait) {
  QTest::mouseRelease(&widget, Qt::LeftButton, {}, press);
  EXPECT_FALSE(TQtDragSource::DragDetect(&widget, press));
}

TEST_F(DragDetect, HookDecidesInstead) {
  QPoint seen;
  TScopedHook hook(TQtDragSource::DragDetectHook, [&](QWidget*, QPoint at) {
    seen = at;
    return true;
  });
  EXPECT_TRUE(TQtDragSource::DragDetect(&widget, press));
  EXPECT_EQ(seen, press);
}

TEST(DragSource, ExecuteHandsTheTextToTheHook) {
  TQtDragSource source;
  std::u16string dragged;
  {
    TScopedHook hook(source.ExecuteHook, [&](const std::u16string& text) {
      dragged = text;
      return tk::TDragResult::Dropped;
    });
    source.SetText(u"fire door ");
    EXPECT_EQ(source.Execute(), tk::TDragResult::Dropped);
    EXPECT_EQ(dragged, u"fire door ");
  }
  source.SetText(u"");
  EXPECT_EQ(source.Execute(), tk::TDragResult::Failed) << "nothing to drag";
}

}  // namespace
}  // namespace gv::qtk
