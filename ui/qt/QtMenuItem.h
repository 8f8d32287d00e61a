#pragma once
#include <QAction>
#include <QPointer>
#include <functional>
#include <string>

#include "toolkit/Menu.h"

namespace gv::qtk {

// One item of a TQtPopupMenu, which owns it.
class TQtMenuItem final : public tk::TMenuItem {
 public:
  explicit TQtMenuItem(QAction* action);
  TQtMenuItem(const TQtMenuItem&) = delete;
  TQtMenuItem& operator=(const TQtMenuItem&) = delete;
  ~TQtMenuItem() override;

  std::u16string Caption() const override;
  void SetCaption(const std::u16string& caption) override;
  bool Enabled() const override;
  void SetEnabled(bool enabled) override;
  bool Visible() const;
  void SetVisible(bool visible);
  // As a user's choice: nothing happens while the item is disabled.
  void Click();
  QAction* Action() const { return action_.data(); }

 private:
  QPointer<QAction> action_;
  QMetaObject::Connection connection_;
};

}  // namespace gv::qtk
