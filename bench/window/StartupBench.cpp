// Time from process start to the first painted main window, started exactly
// as the viewer starts. Prints one line and exits.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "ui/RunViewer.h"

namespace {

// Milliseconds since the kernel started this process.
double MillisecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  for (int i = 0; i < 22 && stat >> field; ++i) {
  }
  const double startTicks = std::stod(field);
  std::ifstream uptimeFile("/proc/uptime");
  double uptime = 0;
  uptimeFile >> uptime;
  return (uptime - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
}

class TFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !Done) {
      Done = true;
      QTimer::singleShot(0, [] {
        std::printf("start-up to first paint: %.1f ms\n", MillisecondsSinceProcessStart());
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
