#pragma once
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "ui/qt/QtControl.h"

namespace gv::qtk {

// A push button. The window's default button is pressed by Return or Enter
// wherever the focus is in its window, unless a control uses the key itself.
class TQtButton final : public TQtControl<tk::TControl, QPushButton> {
 public:
  explicit TQtButton(QWidget* parent);

  void SetDefault(bool isDefault);
  bool IsDefault() const;
  // As a user click: nothing happens while the button is disabled.
  void Click();

  // The default button of the window holding `widget`, if any.
  static QPushButton* DefaultButtonOf(const QWidget* widget);

  std::function<void()> OnClick;

 private:
  QPointer<QObject> filter_;  // on the window while this is its default button
};

}  // namespace gv::qtk
