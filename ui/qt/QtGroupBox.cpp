#include "ui/qt/QtGroupBox.h"

namespace gv::qtk {

// The skin draws it flat: a caption over a thin rule.
TQtGroupBox::TQtGroupBox(QWidget* parent) : TQtControl(new QGroupBox(parent)) {}

void TQtGroupBox::SetCaption(const std::u16string& caption) {
  TQtControl::SetCaption(caption);
  Widget()->setAccessibleName(ToQ(caption).trimmed());
}

}  // namespace gv::qtk
