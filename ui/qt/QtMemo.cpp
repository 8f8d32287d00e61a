#include "ui/qt/QtMemo.h"

#include <QTextCursor>

namespace gv::qtk {

TQtMemo::TQtMemo(QWidget* parent) : TQtControl(new QPlainTextEdit(parent)) {
  QPlainTextEdit* memo = Widget();
  memo->setObjectName("gvMemo");
  memo->setReadOnly(true);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setUndoRedoEnabled(false);
}

std::u16string TQtMemo::Text() const { return ToCrLf(Widget()->toPlainText()); }

void TQtMemo::SetText(const std::u16string& text) {
  Widget()->setPlainText(FromCrLf(text));
  Widget()->moveCursor(QTextCursor::Start);
}

void TQtMemo::AppendText(const std::u16string& text) {
  QTextCursor cursor(Widget()->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(FromCrLf(text));
}

}  // namespace gv::qtk
