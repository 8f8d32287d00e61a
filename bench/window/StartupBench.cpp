// Time from process start to the first painted main window, started exactly
// as the viewer starts. Prints one line and exits.
#include <QApplication>

#include "bench/window/FirstPaint.h"
#include "ui/RunViewer.h"

int main(int argc, char** argv) {
  gv::bench::TFirstPaint firstPaint;
  return gv::RunViewer(argc, argv, "org.example.GlossaryViewer",
                       [&firstPaint] { QCoreApplication::instance()->installEventFilter(&firstPaint); });
}
