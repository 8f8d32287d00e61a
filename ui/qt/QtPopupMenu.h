#pragma once
#include <QMenu>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "ui/qt/QtMenuItem.h"

namespace gv::qtk {

// A popup menu opened by code at a screen point. It owns its items.
class TQtPopupMenu final : public tk::TPopupMenu {
 public:
  explicit TQtPopupMenu(QWidget* parent);
  TQtPopupMenu(const TQtPopupMenu&) = delete;
  TQtPopupMenu& operator=(const TQtPopupMenu&) = delete;
  ~TQtPopupMenu() override;

  TQtMenuItem* AddItem(const std::u16string& caption) override;
  int ItemCount() const { return static_cast<int>(items_.size()); }
  TQtMenuItem* Item(int index) const;
  void Popup(tk::TPoint screen) override;
  void SetAccessibleName(const std::u16string& name) override;
  void Close();
  bool IsOpen() const;
  // As if the user chose the item: nothing happens when it is disabled.
  void TriggerItem(int index);
  QMenu* Menu() const { return menu_.data(); }

 private:
  QPointer<QMenu> menu_;
  std::vector<std::unique_ptr<TQtMenuItem>> items_;
};

}  // namespace gv::qtk
