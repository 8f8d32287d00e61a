#include "ui/qt/QtCheckBox.h"

namespace gv::qtk {

TQtCheckBox::TQtCheckBox(QWidget* parent) : TQtControl(new QCheckBox(parent)) {
  // clicked comes from the user (or Click()), never from setChecked.
  QObject::connect(Widget(), &QCheckBox::clicked, Widget(), [this] {
    if (OnClick) OnClick();
  });
}

bool TQtCheckBox::Checked() const { return Widget()->isChecked(); }

void TQtCheckBox::SetChecked(bool checked) { Widget()->setChecked(checked); }

void TQtCheckBox::Click() { Widget()->click(); }

}  // namespace gv::qtk
