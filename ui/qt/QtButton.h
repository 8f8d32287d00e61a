#pragma once
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "toolkit/Button.h"
#include "ui/qt/QtControl.h"

namespace gv::qtk {

// A push button (see tk::TButton for the default button).
class TQtButton final : public TQtControl<tk::TButton, QPushButton> {
 public:
  explicit TQtButton(QWidget* parent);

  void SetDefault(bool isDefault) override;
  bool IsDefault() const;
  // As a user click: nothing happens while the button is disabled.
  void Click();

  // The default button of the window holding `widget`, if any.
  static QPushButton* DefaultButtonOf(const QWidget* widget);

 private:
  QPointer<QObject> filter_;  // on the window while this is its default button
};

}  // namespace gv::qtk
