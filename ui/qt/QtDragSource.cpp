#include "ui/qt/QtDragSource.h"

#include <QCoreApplication>
#include <QDrag>
#include <QMimeData>

#include "ui/qt/QtText.h"

namespace gv::qtk {

TQtDragSource::TQtDragSource(QObject* source) : source_(source) {}

TDragResult TQtDragSource::Execute() {
  if (ExecuteHook) return ExecuteHook(text_);
  QObject* source = source_ ? source_.data() : QCoreApplication::instance();
  if (!source || text_.empty()) return TDragResult::Failed;
  auto* drag = new QDrag(source);
  auto* data = new QMimeData;
  data->setText(ToQ(text_));
  drag->setMimeData(data);
  const Qt::DropAction action = drag->exec(Qt::CopyAction, Qt::CopyAction);
  drag->deleteLater();
  return action == Qt::CopyAction ? TDragResult::Dropped : TDragResult::Cancelled;
}

}  // namespace gv::qtk
