#include "ui/qt/QtEdit.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QValidator>

#include "toolkit/TextRules.h"
#include "ui/qt/QtText.h"

namespace gv::qtk {
namespace {

constexpr int kQtMaxLength = 32767;

// The shared one-line rule on a QString; pos follows the change.
QString OneLine(const QString& text, int* pos = nullptr) { return ToQ(tk::OneLine(FromQ(text), pos)); }

// Keeps the box to one line and to its maximum length. Text beyond the
// maximum is cut from what was just inserted (it ends at the caret), and
// never between the two halves of a surrogate pair.
class TOneLineValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  int MaxLength = 0;  // 0: no limit

  State validate(QString& input, int& pos) const override {
    input = OneLine(input, &pos);
    const int excess = MaxLength > 0 ? static_cast<int>(input.size()) - MaxLength : 0;
    if (excess <= 0) return Acceptable;
    int cut = pos - excess;
    QString tail = input.mid(pos);
    if (cut < 0) {  // more than the inserted part must go: keep the start
      cut = MaxLength;
      tail.clear();
    }
    if (cut > 0 && input[cut - 1].isHighSurrogate() && cut < input.size() && input[cut].isLowSurrogate()) --cut;
    input = input.left(cut) + tail;
    pos = cut;
    return Acceptable;
  }
};

// Accepts plain text offered as a copy or a link; the line edit's own
// insertion of dropped text never runs.
class TDropLineEdit final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<void(const QString&)> OnDrop;
  std::function<bool()> OnReturn;  // true when it took the key
  TOneLineValidator* Limit = nullptr;

 protected:
  // Return left alone travels on to the window, which presses its default
  // button (TQtButton::SetDefault).
  void keyPressEvent(QKeyEvent* e) override {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && OnReturn && OnReturn()) {
      e->accept();
      return;
    }
    QLineEdit::keyPressEvent(e);
  }
  void dragEnterEvent(QDragEnterEvent* e) override { Consider(e); }
  void dragMoveEvent(QDragMoveEvent* e) override { Consider(e); }
  void dropEvent(QDropEvent* e) override {
    if (!Consider(e)) return;
    const QString text = OneLine(e->mimeData()->text());
    if (OnDrop) OnDrop(text);
  }

 private:
  static bool Consider(QDropEvent* e) {
    const Qt::DropActions wanted = Qt::CopyAction | Qt::LinkAction;
    if (!e->mimeData() || !e->mimeData()->hasText() || !(e->possibleActions() & wanted)) {
      e->ignore();
      return false;
    }
    if (!(e->proposedAction() & wanted)) {
      e->setDropAction(e->possibleActions() & Qt::CopyAction ? Qt::CopyAction : Qt::LinkAction);
      e->accept();
    } else {
      e->acceptProposedAction();
    }
    return true;
  }
};

}  // namespace

TQtEdit::TQtEdit(QWidget* parent) : TQtControl(new TDropLineEdit(parent)) {
  auto* edit = static_cast<TDropLineEdit*>(Widget());
  edit->setAcceptDrops(true);
  edit->setMaxLength(kQtMaxLength);
  edit->Limit = new TOneLineValidator(edit);
  edit->setValidator(edit->Limit);
  edit->OnDrop = [this](const QString& text) {
    if (OnDropText) OnDropText(FromQ(text));
  };
  QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
    if (OnChange) OnChange();
  });
  edit->OnReturn = [this] {
    if (!OnReturnPressed) return false;
    OnReturnPressed();
    return true;
  };
}

std::u16string TQtEdit::Text() const { return FromQ(Widget()->text()); }

void TQtEdit::SetText(const std::u16string& text) { Widget()->setText(ToQ(tk::OneLine(text))); }

// The validator keeps the limit, so that a cut never parts a surrogate pair.
void TQtEdit::SetMaxLength(int length) {
  maxLength_ = std::max(0, length);
  auto* edit = static_cast<TDropLineEdit*>(Widget());
  edit->Limit->MaxLength = maxLength_;
  if (maxLength_ > 0 && edit->text().size() > maxLength_) {
    QString text = edit->text();
    int end = static_cast<int>(text.size());
    edit->Limit->validate(text, end);
    edit->setText(text);
  }
}

int TQtEdit::MaxLength() const { return maxLength_; }

bool TQtEdit::SetFocus() {
  QLineEdit* edit = Widget();
  if (!edit || !edit->window()->isVisible() || !edit->isVisible() || !edit->isEnabled()) return false;
  edit->setFocus(Qt::OtherFocusReason);
  return true;
}

bool TQtEdit::Focused() const {
  const QLineEdit* edit = Widget();
  return edit && edit->window()->focusWidget() == edit;
}

int TQtEdit::SelStart() const {
  const QLineEdit* edit = Widget();
  return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void TQtEdit::SetSelStart(int position) {
  QLineEdit* edit = Widget();
  edit->deselect();
  edit->setCursorPosition(std::clamp(position, 0, static_cast<int>(edit->text().size())));
}

int TQtEdit::SelLength() const { return static_cast<int>(Widget()->selectedText().size()); }

void TQtEdit::SetSelLength(int length) {
  QLineEdit* edit = Widget();
  const int start = SelStart();
  const int end = std::clamp(start + std::max(0, length), start, static_cast<int>(edit->text().size()));
  if (end == start) {
    edit->deselect();
    edit->setCursorPosition(start);
  } else {
    edit->setSelection(start, end - start);
  }
}

}  // namespace gv::qtk
