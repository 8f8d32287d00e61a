#pragma once
#include <QRadioButton>

#include "toolkit/RadioButton.h"
#include "ui/qt/QtControl.h"

namespace gv::qtk {

// Exclusive among the radio buttons of the same parent.
class TQtRadioButton final : public TQtControl<tk::TRadioButton, QRadioButton> {
 public:
  explicit TQtRadioButton(QWidget* parent);

  bool Checked() const override;
  void SetChecked(bool checked) override;
  // As a user click: checks the button; OnClick only when it was unchecked.
  void Click();
};

}  // namespace gv::qtk
