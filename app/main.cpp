// The glossary viewer: one window over the compiled-in glossary.
#include "ui/frmMain/RunViewer.h"

int main(int argc, char** argv) {
  // The edition's own id (set by the build), so that a desktop matches the
  // window to this edition's menu entry and icon even beside another edition.
  return gv::RunViewer(argc, argv,
                       [](QApplication&) { QGuiApplication::setDesktopFileName(QStringLiteral(GV_APP_ID)); });
}
