#include "ui/qt/QtApplication.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

#include "ui/qt/QtText.h"

namespace gv::qtk {
namespace {

void RemoveOverrideCursors() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace

TQtApplication::~TQtApplication() {
  if (cursor_ != tk::TCursor::Default && QCoreApplication::instance()) RemoveOverrideCursors();
}

void TQtApplication::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (ProcessMessagesHook) ProcessMessagesHook();
}

void TQtApplication::SetCursor(tk::TCursor cursor) {
  cursor_ = cursor;
  if (cursor == tk::TCursor::Default) {
    RemoveOverrideCursors();
    return;
  }
  const QCursor shape(cursor == tk::TCursor::Hourglass ? Qt::WaitCursor : Qt::PointingHandCursor);
  if (QGuiApplication::overrideCursor()) {
    QGuiApplication::changeOverrideCursor(shape);
  } else {
    QGuiApplication::setOverrideCursor(shape);
  }
}

void TQtApplication::MessageBox(const std::u16string& text, const std::u16string& title) {
  if (MessageBoxHook) {
    MessageBoxHook(text, title);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, ToQ(title), ToQ(text), QMessageBox::Ok, QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace gv::qtk
