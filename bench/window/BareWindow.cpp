// The floor Qt itself sets for start-up: a bare Qt Widgets window of the
// viewer's size with one label, nothing else. The performance report starts
// it beside the viewer and measures both the same way. With --first-paint it
// prints the time from process start to its first paint and exits, as
// startup_bench does for the viewer.
#include <QApplication>
#include <QLabel>
#include <cstring>

#include "bench/window/FirstPaint.h"

int main(int argc, char** argv) {
  const bool firstPaint = argc > 1 && std::strcmp(argv[1], "--first-paint") == 0;
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  gv::bench::TFirstPaint probe;
  if (firstPaint) app.installEventFilter(&probe);
  QLabel label(QStringLiteral("Bare Qt window"));
  label.setWindowTitle(QStringLiteral("Bare Qt window"));
  label.resize(827, 411);  // the viewer's client area
  label.show();
  return app.exec();
}
