// The glossary viewer: one window over the compiled-in glossary.
#include <QApplication>

#include "glossary/Edition.h"
#include "ui/frmMain/TfMain.h"
#include "ui/toolkit/QtTheme.h"

int main(int argc, char** argv) {
  // The program takes no command line: Qt sees the program name only.
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication app(qtArgc, argv);
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.GlossaryViewer"));
  gv::qtk::ApplySkin(app);
  gv::qtk::ApplyWindowFont(app);
  const gv::TEdition& edition = gv::ShippedEdition();
  gv::qtk::TQtApplication application;
  application.SetTitle(edition.Settings.AppShortTitle);
  gv::TfMain fMain(edition, application);
  fMain.Show();
  return app.exec();
}
