#include "ui/qt/QtShell.h"

#include <QDesktopServices>
#include <QUrl>

#include "ui/qt/QtText.h"

namespace gv::qtk {

bool TQtShell::Open(const std::u16string& url) {
  if (OpenHook) return OpenHook(url);
  const QUrl target(ToQ(url), QUrl::TolerantMode);
  return target.isValid() && QDesktopServices::openUrl(target);
}

}  // namespace gv::qtk
