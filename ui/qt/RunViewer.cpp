#include "ui/RunViewer.h"

#include <QApplication>

#include "glossary/Edition.h"
#include "ui/frmMain/TfMain.h"
#include "ui/qt/QtTheme.h"
#include "ui/qt/QtToolkit.h"

namespace gv {

int RunViewer(int argc, char** argv, const char* desktopId, const std::function<void()>& beforeShow) {
  // The program takes no command line: Qt sees the program name only.
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication app(qtArgc, argv);
  QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopId));
  qtk::ApplySkin(app);
  qtk::ApplyWindowFont(app);
  const TEdition& edition = ShippedEdition();
  qtk::TQtToolkit toolkit;
  toolkit.Application().SetTitle(edition.Settings.AppShortTitle);
  TfMain fMain(edition, toolkit);
  if (beforeShow) beforeShow();
  fMain.Show();
  return app.exec();
}

}  // namespace gv
