#include "ui/frmMain/RunViewer.h"

#include "glossary/Edition.h"
#include "ui/frmMain/TfMain.h"
#include "ui/qt/QtTheme.h"

namespace gv {

int RunViewer(int argc, char** argv, const std::function<void(QApplication&)>& beforeShow) {
  // The program takes no command line: Qt sees the program name only.
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication app(qtArgc, argv);
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.GlossaryViewer"));
  qtk::ApplySkin(app);
  qtk::ApplyWindowFont(app);
  const TEdition& edition = ShippedEdition();
  qtk::TQtApplication application;
  application.SetTitle(edition.Settings.AppShortTitle);
  TfMain fMain(edition, application);
  if (beforeShow) beforeShow(app);
  fMain.Show();
  return app.exec();
}

}  // namespace gv
