// The contract against the Qt toolkit, driven by Qt's own input events
// (offscreen).
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include "tests/contract/ContractCases.h"
#include "ui/qt/QtControl.h"
#include "ui/qt/QtText.h"
#include "ui/qt/QtTheme.h"
#include "ui/qt/QtToolkit.h"
#include "ui/qt/QtWindow.h"

namespace gv::contract {
namespace {

QWidget* NativeOf(tk::TControl& control) { return dynamic_cast<qtk::IQtWidget&>(control).NativeWidget(); }
QWidget* MouseOf(tk::TControl& control) { return dynamic_cast<qtk::IQtWidget&>(control).MouseWidget(); }

class TQtDriver {
 public:
  TQtDriver() {
    window_ = toolkit_.CreateMainWindow();
    window_->SetCaption(u"Contract");
    window_->SetClientSize(400, 300);
    window_->CenterOnScreen();
    window_->Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Main()));
  }
  tk::TToolkit& Toolkit() { return toolkit_; }
  tk::TWindow& Window() { return *window_; }
  QWidget* Main() const { return dynamic_cast<qtk::TQtWindow&>(*window_).Widget(); }

  void Settle() { QCoreApplication::processEvents(); }
  void Paste(const std::u16string& text) {
    QApplication::clipboard()->setText(qtk::ToQ(text));
    QTest::keyClick(Focus(), Qt::Key_V, Qt::ControlModifier);
  }
  void TypeLetter(char letter) { QTest::keyClick(Focus(), letter); }
  void Drop(tk::TEdit& edit, const std::u16string& text) {
    QMimeData data;
    data.setText(qtk::ToQ(text));
    QWidget* target = NativeOf(edit);
    const QPoint middle = target->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
  }
  void SwitchAway() {
    other_.show();
    other_.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other_));
  }
  void SwitchBack() {
    Main()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Main()));
  }
  void Press(tk::TControl& control) { QTest::mousePress(MouseOf(control), Qt::LeftButton, {}, QPoint(3, 3)); }
  void Release(tk::TControl& control, bool inside) {
    QWidget* w = MouseOf(control);
    const QPoint at = inside ? QPoint(3, 3) : QPoint(w->width() + 40, w->height() + 40);
    if (!inside) QTest::mouseMove(w, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
  }
  bool Shown() const { return Main()->isVisible(); }
  bool TakesInput(tk::TControl& control) const { return NativeOf(control)->isEnabled(); }
  bool PaintsHeld(tk::TListView& list) const { return !NativeOf(list)->updatesEnabled(); }

 private:
  QWidget* Focus() const { return QApplication::focusWidget() ? QApplication::focusWidget() : Main(); }
  qtk::TQtToolkit toolkit_;
  std::unique_ptr<tk::TWindow> window_;
  QWidget other_;
};

using Qt = ::testing::Types<TQtDriver>;
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, Contract, Qt);

}  // namespace
}  // namespace gv::contract

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);  // the cases close windows; the run goes on
  gv::qtk::ApplySkin(app);
  gv::qtk::ApplyWindowFont(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
