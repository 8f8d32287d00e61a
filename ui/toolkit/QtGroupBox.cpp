#include "ui/toolkit/QtGroupBox.h"

namespace gv::qtk {

// The skin draws it flat: a caption over a thin rule.
TQtGroupBox::TQtGroupBox(QWidget* parent) : TQtControl(new QGroupBox(parent)) {}

}  // namespace gv::qtk
