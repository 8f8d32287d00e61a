// The floor Qt itself sets for start-up: a bare Qt Widgets window of the
// viewer's size with one label, nothing else. The performance report starts
// it beside the viewer and measures both the same way. With --first-paint it
// prints the time from process start to its first paint and exits, as
// startup_bench does for the viewer.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "bench/window/ProcessStart.h"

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
  const bool firstPaint = argc > 1 && std::strcmp(argv[1], "--first-paint") == 0;
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  TFirstPaint probe;
  if (firstPaint) app.installEventFilter(&probe);
  QLabel label(QStringLiteral("Bare Qt window"));
  label.setWindowTitle(QStringLiteral("Bare Qt window"));
  label.resize(827, 411);  // the viewer's client area
  label.show();
  return app.exec();
}
