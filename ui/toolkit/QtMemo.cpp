#include "ui/toolkit/QtMemo.h"

#include <QTextCursor>

namespace gv::qtk {
namespace {

QString ToLines(const std::u16string& text) {
  QString s = ToQ(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

}  // namespace

TQtMemo::TQtMemo(QWidget* parent) : TQtControl(new QPlainTextEdit(parent)) {
  QPlainTextEdit* memo = Widget();
  memo->setObjectName("gvMemo");
  memo->setReadOnly(true);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setUndoRedoEnabled(false);
}

std::u16string TQtMemo::Text() const {
  QString s = Widget()->toPlainText();
  s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return FromQ(s);
}

void TQtMemo::SetText(const std::u16string& text) {
  Widget()->setPlainText(ToLines(text));
  Widget()->moveCursor(QTextCursor::Start);
}

void TQtMemo::AppendText(const std::u16string& text) {
  QTextCursor cursor(Widget()->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(ToLines(text));
}

}  // namespace gv::qtk
