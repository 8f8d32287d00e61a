#include "ui/toolkit/QtButton.h"

namespace gv::qtk {
namespace {

constexpr char kDefaultButtonProperty[] = "gvDefaultButton";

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
  } else if (DefaultButtonOf(button) == button) {
    window->setProperty(kDefaultButtonProperty, QVariant());
  }
}

bool TQtButton::IsDefault() const { return Widget()->isDefault(); }

void TQtButton::Click() { Widget()->click(); }

QPushButton* TQtButton::DefaultButtonOf(const QWidget* widget) {
  if (!widget) return nullptr;
  return qobject_cast<QPushButton*>(widget->window()->property(kDefaultButtonProperty).value<QObject*>());
}

}  // namespace gv::qtk
