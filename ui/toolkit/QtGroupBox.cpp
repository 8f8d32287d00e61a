#include "ui/toolkit/QtGroupBox.h"

namespace gv::qtk {

TQtGroupBox::TQtGroupBox(QWidget* parent) : TQtControl(new QGroupBox(parent)) {
  Widget()->setFlat(true);
}

}  // namespace gv::qtk
