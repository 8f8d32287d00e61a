#include "ui/qt/QtButton.h"

#include <QApplication>
#include <QKeyEvent>

namespace gv::qtk {
namespace {

constexpr char kDefaultButtonProperty[] = "gvDefaultButton";

// Return or Enter that no control used travels up to the window; there it
// presses the default button, once. A focused default button presses itself
// and takes the key, so the window never sees that one. Nothing happens while
// the button cannot be used (the about panel disables it) or another window
// holds the application modally (a message box).
class TDefaultButtonFilter final : public QObject {
 public:
  explicit TDefaultButtonFilter(QPushButton* button) : QObject(button), button_(button) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != watched) return false;
    if (!button_->isVisible() || !button_->isEnabled()) return false;
    key->accept();
    // Holding the key down must not search again and again.
    if (!key->isAutoRepeat()) button_->click();
    return true;
  }

 private:
  QPushButton* button_;
};

}  // namespace

TQtButton::TQtButton(QWidget* parent) : TQtControl(new QPushButton(parent)) {
  Widget()->setAutoDefault(false);
  Widget()->setFocusPolicy(Qt::TabFocus);
  QObject::connect(Widget(), &QPushButton::clicked, Widget(), [this] {
    if (OnClick) OnClick();
  });
}

void TQtButton::SetDefault(bool isDefault) {
  QPushButton* button = Widget();
  button->setDefault(isDefault);
  QWidget* window = button->window();
  if (isDefault) {
    window->setProperty(kDefaultButtonProperty, QVariant::fromValue(static_cast<QObject*>(button)));
    if (!filter_) {
      filter_ = new TDefaultButtonFilter(button);
      window->installEventFilter(filter_);
    }
  } else {
    if (DefaultButtonOf(button) == button) window->setProperty(kDefaultButtonProperty, QVariant());
    delete filter_.data();
  }
}

bool TQtButton::IsDefault() const { return Widget()->isDefault(); }

void TQtButton::Click() { Widget()->click(); }

QPushButton* TQtButton::DefaultButtonOf(const QWidget* widget) {
  if (!widget) return nullptr;
  return qobject_cast<QPushButton*>(widget->window()->property(kDefaultButtonProperty).value<QObject*>());
}

}  // namespace gv::qtk
