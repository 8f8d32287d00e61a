#include "ui/qt/QtProgressBar.h"

#include "ui/qt/QtColor.h"

namespace gv::qtk {

TQtProgressBar::TQtProgressBar(QWidget* parent) : TQtControl(new QProgressBar(parent)) {
  QProgressBar* bar = Widget();
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
}

int TQtProgressBar::Position() const { return Widget()->value(); }

void TQtProgressBar::SetPosition(int position) { Widget()->setValue(std::clamp(position, 0, 100)); }

void TQtProgressBar::SetColors(tk::TColor background, tk::TColor bar) {
  colors_ = TColors{background, bar};
  Widget()->setStyleSheet(
      QStringLiteral("QProgressBar { background: %1; border: 1px solid %3; }"
                     "QProgressBar::chunk { background: %2; }")
          .arg(ToQColor(background).name(), ToQColor(bar).name(), ToQColor(background).darker(130).name()));
}

}  // namespace gv::qtk
