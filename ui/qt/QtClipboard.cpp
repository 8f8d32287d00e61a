#include "ui/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "ui/qt/QtText.h"

namespace gv::qtk {

void TQtClipboard::SetText(const std::u16string& text) {
  QGuiApplication::clipboard()->setText(ToQ(text), QClipboard::Clipboard);
}

std::u16string TQtClipboard::Text() const { return FromQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); }

}  // namespace gv::qtk
