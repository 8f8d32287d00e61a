#pragma once
#include <QCheckBox>

#include "toolkit/CheckBox.h"
#include "ui/qt/QtControl.h"

namespace gv::qtk {

class TQtCheckBox final : public TQtControl<tk::TCheckBox, QCheckBox> {
 public:
  explicit TQtCheckBox(QWidget* parent);

  bool Checked() const override;
  void SetChecked(bool checked) override;
  // As a user click: toggles and raises OnClick, unless disabled.
  void Click();
};

}  // namespace gv::qtk
