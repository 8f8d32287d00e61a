#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "ui/qt/QtDragSource.h"

namespace gv::qtk {
namespace {

// Watches the application's input while a drag may be starting. The mouse
// input and the Escape key it sees are eaten: they belong to the test, not
// to the widgets.
class TDragDetectFilter final : public QObject {
 public:
  TDragDetectFilter(QWidget* widget, QPoint pressPos, QEventLoop& loop)
      : widget_(widget), press_(pressPos), loop_(loop) {}

  bool Started() const { return started_; }

  // Input is judged where it reaches a widget, after Qt's window-level
  // bookkeeping (pointer grab, button state) has run.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (done_ || !watched->isWidgetType()) return false;
    switch (event->type()) {
      case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!(e->buttons() & Qt::LeftButton)) {
          Finish(false);
        } else if (widget_) {
          const QPoint p = widget_->mapFromGlobal(e->globalPosition().toPoint());
          const int d = QApplication::startDragDistance();
          if (std::abs(p.x() - press_.x()) > d || std::abs(p.y() - press_.y()) > d) Finish(true);
        }
        return true;
      }
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) Finish(false);
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        Finish(false);
        return true;
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
          Finish(false);
          return true;
        }
        return false;
      case QEvent::WindowDeactivate:
      case QEvent::ApplicationDeactivate:
        if (!widget_ || watched == widget_->window() || event->type() == QEvent::ApplicationDeactivate) Finish(false);
        return false;
      default:
        return false;
    }
  }

 private:
  void Finish(bool started) {
    done_ = true;
    started_ = started;
    loop_.exit();
  }

  QPointer<QWidget> widget_;
  QPoint press_;
  QEventLoop& loop_;
  bool done_ = false;
  bool started_ = false;
};

}  // namespace

bool TQtDragSource::DragDetect(QWidget* widget, QPoint pressPos) {
  if (DragDetectHook) return DragDetectHook(widget, pressPos);
  if (!widget || !QCoreApplication::instance()) return false;
  if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return false;  // released already
  QEventLoop loop;
  TDragDetectFilter filter(widget, pressPos, loop);
  QCoreApplication::instance()->installEventFilter(&filter);
  QPointer<QWidget> guard(widget);
  QObject::connect(widget, &QObject::destroyed, &loop, [&loop] { loop.exit(); });
  loop.exec();
  QCoreApplication::instance()->removeEventFilter(&filter);
  return guard && filter.Started();
}

}  // namespace gv::qtk
