#include "ui/qt/QtMenuItem.h"

#include "ui/qt/QtText.h"

namespace gv::qtk {

TQtMenuItem::TQtMenuItem(QAction* action) : action_(action) {
  connection_ = QObject::connect(action, &QAction::triggered, action, [this] {
    if (OnClick) OnClick();
  });
}

TQtMenuItem::~TQtMenuItem() { QObject::disconnect(connection_); }

std::u16string TQtMenuItem::Caption() const { return action_ ? FromQ(action_->text()) : std::u16string(); }

void TQtMenuItem::SetCaption(const std::u16string& caption) {
  if (action_) action_->setText(ToQ(caption));
}

bool TQtMenuItem::Enabled() const { return action_ && action_->isEnabled(); }

void TQtMenuItem::SetEnabled(bool enabled) {
  if (action_) action_->setEnabled(enabled);
}

bool TQtMenuItem::Visible() const { return action_ && action_->isVisible(); }

void TQtMenuItem::SetVisible(bool visible) {
  if (action_) action_->setVisible(visible);
}

void TQtMenuItem::Click() {
  if (action_) action_->trigger();
}

}  // namespace gv::qtk
