#pragma once
#include <QAbstractScrollArea>
#include <QScrollBar>

namespace gv::qtk {

// Makes a free-standing scroll bar drive a scroll area whose own vertical bar
// is kept hidden, so the bar can be placed where the layout wants it.
inline void BindScrollBar(QScrollBar* bar, QAbstractScrollArea* area) {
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
