#pragma once
#include <QAbstractTableModel>
#include <QString>
#include <vector>

namespace gv::qtk {

// The rows of a TQtListView. Rows added while publishing is held back are
// stored at once but told to the view in one step by Publish().
class TQtListModel final : public QAbstractTableModel {
 public:
  struct TRow {
    QString Caption;
    bool HasSubItem = false;
    QString SubItem;
  };

  explicit TQtListModel(QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // All rows, those not yet told to the view included.
  int RowTotal() const { return static_cast<int>(rows_.size()); }
  const TRow& Row(int row) const { return rows_[static_cast<size_t>(row)]; }
  int AddRow(TRow row, bool publish);
  void Publish();
  void ClearRows();
  int Columns() const { return columns_; }
  void SetColumns(int count);

 private:
  std::vector<TRow> rows_;
  int published_ = 0;
  int columns_ = 0;
};

}  // namespace gv::qtk
