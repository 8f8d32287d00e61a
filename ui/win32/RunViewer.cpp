#include "ui/RunViewer.h"

#include "glossary/Edition.h"
#include "ui/frmMain/TfMain.h"
#include "ui/win32/Win32Toolkit.h"

namespace gv {

// Windows matches windows to Start-menu entries by the program file, so the
// desktop id has nothing to name here; the program takes no command line.
int RunViewer(int, char**, const char*, const std::function<void()>& beforeShow) {
  const TEdition& edition = ShippedEdition();
  w32::TWin32Toolkit toolkit;
  toolkit.Application().SetTitle(edition.Settings.AppShortTitle);
  TfMain fMain(edition, toolkit);
  if (beforeShow) beforeShow();
  fMain.Show();
  return toolkit.Application().Run();
}

}  // namespace gv
