#include "ui/qt/QtRichEdit.h"

#include <QAbstractTextDocumentLayout>
#include <algorithm>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "ui/qt/QtColor.h"
#include "ui/qt/QtMouse.h"

namespace gv::qtk {
namespace {

constexpr int kDocumentMargin = 2;

class TRichTextWidget final : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;
  std::function<void()> OnFocusIn;
  std::function<void(tk::TMouseButton, int, int)> OnPress;

 protected:
  void focusInEvent(QFocusEvent* e) override {
    QTextEdit::focusInEvent(e);
    if (OnFocusIn) OnFocusIn();
  }
  void mousePressEvent(QMouseEvent* e) override {
    QTextEdit::mousePressEvent(e);
    const QPoint p = e->position().toPoint();
    if (OnPress) OnPress(ToTkButton(e->button()), p.x(), p.y());
  }
  // Without the focus the selection is kept but not drawn, as in a classic
  // rich edit: marking leaves the last mark selected, and a drawn selection
  // would hide the marks' own colours.
  void paintEvent(QPaintEvent* e) override {
    if (hasFocus() || !textCursor().hasSelection()) {
      QTextEdit::paintEvent(e);
      return;
    }
    QPainter painter(viewport());
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-offset);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.clip = QRectF(e->rect().translated(offset));
    painter.setClipRect(context.clip);
    document()->documentLayout()->draw(&painter, context);
  }
};

}  // namespace

TQtRichEdit::TQtRichEdit(QWidget* parent) : TQtControl(new TRichTextWidget(parent)) {
  auto* edit = static_cast<TRichTextWidget*>(Widget());
  edit->setObjectName("gvRichEdit");
  edit->setReadOnly(true);
  edit->setAcceptRichText(false);
  edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  edit->setContextMenuPolicy(Qt::PreventContextMenu);
  edit->setUndoRedoEnabled(false);
  edit->document()->setDocumentMargin(kDocumentMargin);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setLineWrapMode(QTextEdit::FixedPixelWidth);
  edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  edit->OnFocusIn = [this] {
    if (OnEnter) OnEnter();
  };
  edit->OnPress = [this](tk::TMouseButton button, int x, int y) {
    if (OnMouseDown) OnMouseDown(button, x, y);
  };
  if (!parent) edit->hide();
  UpdateWrapWidth();
}

TQtRichEdit::~TQtRichEdit() { DestroyWidget(); }

void TQtRichEdit::SetBounds(const tk::TRect& r) {
  TQtControl::SetBounds(r);
  UpdateWrapWidth();
}

// Wrapping at a fixed pixel width lays the text out the same whether or not
// the box has been shown, so line counts are right before it appears.
void TQtRichEdit::UpdateWrapWidth() {
  QTextEdit* edit = Widget();
  int width = edit->width() - 2 * edit->frameWidth();
  if (edit->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) width -= edit->verticalScrollBar()->sizeHint().width();
  edit->setLineWrapColumnOrWidth(std::max(1, width));
}

std::u16string TQtRichEdit::Text() const { return ToCrLf(Widget()->toPlainText()); }

void TQtRichEdit::SetText(const std::u16string& text) {
  QTextEdit* edit = Widget();
  // New text starts in the control's own font, whatever the old text's
  // ranges carried.
  edit->setCurrentCharFormat(QTextCharFormat());
  edit->setPlainText(FromCrLf(text));
  edit->moveCursor(QTextCursor::Start);
}

int TQtRichEdit::TextLength() const { return Widget()->document()->characterCount() - 1; }

int TQtRichEdit::LineCount() const {
  QTextDocument* doc = Widget()->document();
  doc->documentLayout()->documentSize();  // finishes the layout
  int lines = 0;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    const bool emptyLast = block.length() <= 1 && !block.next().isValid();
    if (emptyLast) break;
    lines += block.layout() ? std::max(1, block.layout()->lineCount()) : 1;
  }
  return lines;
}

int TQtRichEdit::LineLengthsSum() const {
  QTextDocument* doc = Widget()->document();
  doc->documentLayout()->documentSize();
  int sum = 0;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0) {
      sum += block.length() - 1;
      continue;
    }
    for (int i = 0; i < layout->lineCount(); ++i) sum += layout->lineAt(i).textLength();
  }
  return sum;
}

int TQtRichEdit::TextHeightJj() const {
  // The font's full line height, as a text-height measure of "Jj" gives.
  return QFontMetrics(Widget()->font()).height();
}

int TQtRichEdit::SelStart() const { return Widget()->textCursor().selectionStart(); }

void TQtRichEdit::SetSelStart(int position) {
  QTextCursor cursor = Widget()->textCursor();
  cursor.setPosition(std::clamp(position, 0, TextLength()));
  Widget()->setTextCursor(cursor);
}

int TQtRichEdit::SelLength() const {
  const QTextCursor cursor = Widget()->textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void TQtRichEdit::SetSelLength(int length) {
  QTextEdit* edit = Widget();
  QTextCursor cursor = edit->textCursor();
  const int start = cursor.selectionStart();
  cursor.setPosition(start);
  cursor.setPosition(std::clamp(start + std::max(0, length), start, TextLength()), QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
  edit->ensureCursorVisible();
}

std::u16string TQtRichEdit::SelectedText() const { return ToCrLf(Widget()->textCursor().selectedText()); }

void TQtRichEdit::SelectAll() { Widget()->selectAll(); }

void TQtRichEdit::SetSelectionFormat(tk::TColor color, bool bold, bool italic, bool underline, bool strikeOut,
                                     int pointSizeOr0ToKeep) {
  QTextCursor cursor = Widget()->textCursor();
  if (!cursor.hasSelection()) return;
  QTextCharFormat format;
  format.setForeground(ToQColor(color));
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(italic);
  format.setFontUnderline(underline);
  format.setFontStrikeOut(strikeOut);
  if (pointSizeOr0ToKeep > 0) format.setFontPointSize(pointSizeOr0ToKeep);
  cursor.mergeCharFormat(format);
}

TQtRichEdit::TCharFormat TQtRichEdit::FormatAt(int position) const {
  QTextCursor cursor(Widget()->document());
  cursor.setPosition(std::clamp(position, 0, TextLength()));
  cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
  const QTextCharFormat f = cursor.charFormat();
  const QColor c = f.foreground().color();
  TCharFormat result;
  result.Color = {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                  static_cast<std::uint8_t>(c.blue())};
  result.Bold = f.fontWeight() >= QFont::Bold;
  result.Italic = f.fontItalic();
  result.Underline = f.fontUnderline();
  result.StrikeOut = f.fontStrikeOut();
  result.PointSize = static_cast<int>(f.fontPointSize());
  return result;
}

int TQtRichEdit::FindText(const std::u16string& text, int start, int endExclusive, bool wholeWord,
                          bool matchCase) const {
  if (text.empty() || start < 0 || start >= endExclusive) return -1;
  QTextDocument::FindFlags flags;
  if (wholeWord) flags |= QTextDocument::FindWholeWords;
  if (matchCase) flags |= QTextDocument::FindCaseSensitively;
  QTextCursor from(Widget()->document());
  from.setPosition(std::min(start, TextLength()));
  const QTextCursor found = Widget()->document()->find(ToQ(text), from, flags);
  if (found.isNull() || found.selectionEnd() > endExclusive) return -1;
  return found.selectionStart();
}

void TQtRichEdit::ScrollToTop() { Widget()->verticalScrollBar()->setValue(0); }

void TQtRichEdit::SetVerticalScrollBarVisible(bool visible) {
  Widget()->setVerticalScrollBarPolicy(visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  UpdateWrapWidth();
}

bool TQtRichEdit::VerticalScrollBarVisible() const {
  return Widget()->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

QPoint TQtRichEdit::MapToGlobal(int x, int y) const { return Widget()->viewport()->mapToGlobal(QPoint(x, y)); }

}  // namespace gv::qtk
