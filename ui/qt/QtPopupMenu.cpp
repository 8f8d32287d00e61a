#include "ui/qt/QtPopupMenu.h"

#include "ui/qt/QtText.h"

namespace gv::qtk {

TQtPopupMenu::TQtPopupMenu(QWidget* parent) : menu_(new QMenu(parent)) { menu_->setObjectName("gvPopupMenu"); }

TQtPopupMenu::~TQtPopupMenu() {
  items_.clear();
  delete menu_.data();
}

TQtMenuItem* TQtPopupMenu::AddItem(const std::u16string& caption) {
  QAction* action = menu_->addAction(ToQ(caption));
  items_.push_back(std::make_unique<TQtMenuItem>(action));
  return items_.back().get();
}

TQtMenuItem* TQtPopupMenu::Item(int index) const {
  return index >= 0 && index < ItemCount() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

void TQtPopupMenu::Popup(tk::TPoint screen) {
  if (menu_) menu_->popup(QPoint(screen.X, screen.Y));
}

void TQtPopupMenu::SetAccessibleName(const std::u16string& name) {
  if (menu_) menu_->setAccessibleName(ToQ(name));
}

void TQtPopupMenu::Close() {
  if (menu_) menu_->close();
}

bool TQtPopupMenu::IsOpen() const { return menu_ && menu_->isVisible(); }

void TQtPopupMenu::TriggerItem(int index) {
  if (TQtMenuItem* item = Item(index)) item->Click();
}

}  // namespace gv::qtk
