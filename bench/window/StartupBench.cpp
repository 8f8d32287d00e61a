// Time from process start to the first painted main window, started exactly
// as the viewer starts. Prints one line and exits.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "bench/window/ProcessStart.h"
#include "ui/RunViewer.h"

namespace {

class TFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !Done) {
      Done = true;
      QTimer::singleShot(0, [] {
        std::printf("start-up to first paint: %.1f ms\n", gv::bench::MillisecondsSinceProcessStart());
        QApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }
  bool Done = false;
};

}  // namespace

int main(int argc, char** argv) {
  TFirstPaint firstPaint;
  return gv::RunViewer(argc, argv, "org.example.GlossaryViewer",
                       [&firstPaint] { QCoreApplication::instance()->installEventFilter(&firstPaint); });
}
