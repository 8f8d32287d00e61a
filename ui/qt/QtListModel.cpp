#include "ui/qt/QtListModel.h"

namespace gv::qtk {

TQtListModel::TQtListModel(QObject* parent) : QAbstractTableModel(parent) {}

int TQtListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : published_; }

int TQtListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant TQtListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= published_) return {};
  const TRow& row = rows_[static_cast<size_t>(index.row())];
  if (index.column() == 0) return row.Caption;
  if (index.column() == 1 && row.HasSubItem) return row.SubItem;
  return {};
}

Qt::ItemFlags TQtListModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

int TQtListModel::AddRow(TRow row, bool publish) {
  rows_.push_back(std::move(row));
  if (publish) Publish();
  return RowTotal() - 1;
}

void TQtListModel::Publish() {
  if (published_ == RowTotal()) return;
  beginInsertRows({}, published_, RowTotal() - 1);
  published_ = RowTotal();
  endInsertRows();
}

// A removal, not a reset: a reset would also reset the header's widths.
void TQtListModel::ClearRows() {
  if (published_ == 0) {
    rows_.clear();
    return;
  }
  beginRemoveRows({}, 0, published_ - 1);
  rows_.clear();
  published_ = 0;
  endRemoveRows();
}

void TQtListModel::SetColumns(int count) {
  if (count == columns_) return;
  if (count > columns_) {
    beginInsertColumns({}, columns_, count - 1);
    columns_ = count;
    endInsertColumns();
  } else {
    beginRemoveColumns({}, count, columns_ - 1);
    columns_ = count;
    endRemoveColumns();
  }
}

}  // namespace gv::qtk
