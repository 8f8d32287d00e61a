#pragma once
#include <QAction>
#include <QPointer>
#include <functional>
#include <string>

namespace gv::qtk {

// One item of a TQtPopupMenu, which owns it.
class TQtMenuItem final {
 public:
  explicit TQtMenuItem(QAction* action);
  TQtMenuItem(const TQtMenuItem&) = delete;
  TQtMenuItem& operator=(const TQtMenuItem&) = delete;
  ~TQtMenuItem();

  std::u16string Caption() const;
  void SetCaption(const std::u16string& caption);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Visible() const;
  void SetVisible(bool visible);
  // As a user's choice: nothing happens while the item is disabled.
  void Click();
  QAction* Action() const { return action_.data(); }

  std::function<void()> OnClick;

 private:
  QPointer<QAction> action_;
  QMetaObject::Connection connection_;
};

}  // namespace gv::qtk
