#include "ui/toolkit/QtShell.h"

#include <QDesktopServices>
#include <QUrl>

#include "ui/toolkit/QtText.h"

namespace gv::qtk {

bool TQtShell::Open(const std::u16string& url) {
  if (OpenHook) return OpenHook(url);
  const QUrl target(ToQ(url), QUrl::TolerantMode);
  return target.isValid() && QDesktopServices::openUrl(target);
}

}  // namespace gv::qtk
