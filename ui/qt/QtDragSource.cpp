#include "ui/qt/QtDragSource.h"

#include <QCoreApplication>
#include <QDrag>
#include <QMimeData>

#include "ui/qt/QtControl.h"
#include "ui/qt/QtText.h"

namespace gv::qtk {

TQtDragSource::TQtDragSource(QObject* source) : source_(source) {}

tk::TDragResult TQtDragSource::Execute() {
  if (ExecuteHook) return ExecuteHook(text_);
  QObject* source = source_ ? source_.data() : QCoreApplication::instance();
  if (!source || text_.empty()) return tk::TDragResult::Failed;
  auto* drag = new QDrag(source);
  auto* data = new QMimeData;
  data->setText(ToQ(text_));
  drag->setMimeData(data);
  const Qt::DropAction action = drag->exec(Qt::CopyAction, Qt::CopyAction);
  drag->deleteLater();
  return action == Qt::CopyAction ? tk::TDragResult::Dropped : tk::TDragResult::Cancelled;
}

bool TQtDragSource::DragDetect(tk::TControl& control, tk::TPoint pressPos) {
  const auto* qt = dynamic_cast<const IQtWidget*>(&control);
  return qt && DragDetect(qt->MouseWidget(), QPoint(pressPos.X, pressPos.Y));
}

}  // namespace gv::qtk
