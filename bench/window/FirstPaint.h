#pragma once
// Prints the time from process start to the first paint of any widget, then
// quits: installed on the application, it sees the first frame whatever
// window is painted.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>

#include "bench/window/ProcessStart.h"

namespace gv::bench {

class TFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, [] {
        std::printf("start-up to first paint: %.1f ms\n", MillisecondsSinceProcessStart());
        QApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};

}  // namespace gv::bench
