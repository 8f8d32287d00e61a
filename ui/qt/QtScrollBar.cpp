#include "ui/qt/QtScrollBar.h"

namespace gv::qtk {

TQtScrollBar::TQtScrollBar(QWidget* parent, QAbstractScrollArea* area)
    : TQtControl(new QScrollBar(Qt::Vertical, parent)) {
  QScrollBar* bar = Widget();
  QScrollBar* inner = area->verticalScrollBar();
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto sync = [bar, inner] {
    bar->setRange(inner->minimum(), inner->maximum());
    bar->setPageStep(inner->pageStep());
    bar->setSingleStep(inner->singleStep());
    bar->setValue(inner->value());
  };
  QObject::connect(inner, &QScrollBar::rangeChanged, bar, sync);
  QObject::connect(inner, &QScrollBar::valueChanged, bar, &QScrollBar::setValue);
  QObject::connect(bar, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
  sync();
}

}  // namespace gv::qtk
