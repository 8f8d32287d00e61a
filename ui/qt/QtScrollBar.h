#pragma once
#include <QAbstractScrollArea>
#include <QScrollBar>

#include "toolkit/ScrollBar.h"
#include "ui/qt/QtControl.h"

namespace gv::qtk {

// A free-standing vertical bar that drives a scroll area whose own vertical
// bar is kept hidden, so the bar can be placed where the layout wants it.
class TQtScrollBar final : public TQtControl<tk::TScrollBar, QScrollBar> {
 public:
  TQtScrollBar(QWidget* parent, QAbstractScrollArea* area);
};

}  // namespace gv::qtk
