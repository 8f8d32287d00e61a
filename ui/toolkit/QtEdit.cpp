#include "ui/toolkit/QtEdit.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <stdexcept>

#include "ui/toolkit/QtButton.h"

namespace gv::qtk {
namespace {

constexpr int kQtMaxLength = 32767;

// Accepts plain text offered as a copy or a link; the line edit's own
// insertion of dropped text never runs.
class TDropLineEdit final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<void(const QString&)> OnDrop;

 protected:
  void dragEnterEvent(QDragEnterEvent* e) override { Consider(e); }
  void dragMoveEvent(QDragMoveEvent* e) override { Consider(e); }
  void dropEvent(QDropEvent* e) override {
    if (!Consider(e)) return;
    const QString text = e->mimeData()->text();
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
  edit->OnDrop = [this](const QString& text) {
    if (OnDropText) OnDropText(FromQ(text));
  };
  QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
    if (OnChange) OnChange();
  });
  QObject::connect(edit, &QLineEdit::returnPressed, edit, [this, edit] {
    if (OnReturnPressed) {
      OnReturnPressed();
      return;
    }
    if (QPushButton* button = TQtButton::DefaultButtonOf(edit);
        button && button->isVisible() && button->isEnabled()) {
      button->click();
    }
  });
}

std::u16string TQtEdit::Text() const { return FromQ(Widget()->text()); }

void TQtEdit::SetText(const std::u16string& text) { Widget()->setText(ToQ(text)); }

void TQtEdit::SetMaxLength(int length) {
  maxLength_ = std::max(0, length);
  Widget()->setMaxLength(maxLength_ == 0 ? kQtMaxLength : maxLength_);
}

int TQtEdit::MaxLength() const { return maxLength_; }

void TQtEdit::SetFocus() {
  QLineEdit* edit = Widget();
  if (!edit || !edit->window()->isVisible() || !edit->isVisible() || !edit->isEnabled()) {
    throw std::runtime_error("The edit box cannot take the focus");
  }
  edit->setFocus(Qt::OtherFocusReason);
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
