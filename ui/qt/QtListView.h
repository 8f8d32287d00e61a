#pragma once
#include <QPoint>
#include <QTreeView>
#include <functional>
#include <optional>
#include <vector>

#include "toolkit/ListView.h"
#include "ui/qt/QtControl.h"

namespace gv::qtk {

class TQtListModel;

// A report-view list on a QTreeView. The selected row is kept here, so it
// holds while the list has no columns and during a bulk update; the view
// is brought in line when it can show it. Mouse positions are in the
// list's own (viewport) coordinates.
class TQtListView final : public TQtControl<tk::TListView, QTreeView> {
 public:
  explicit TQtListView(QWidget* parent);
  ~TQtListView() override;

  void BeginUpdate() override;
  void EndUpdate() override;
  void ClearRows() override;
  void ClearColumns() override;
  void AddColumn(int width) override;
  int ColumnCount() const override;
  int ColumnWidth(int column) const override;
  int AddRow(const std::u16string& caption) override;
  int AddRow(const std::u16string& caption, const std::u16string& subItem) override;
  int RowCount() const override;
  std::u16string RowCaption(int row) const override;
  bool RowHasSubItem(int row) const override;
  std::u16string RowSubItem(int row) const override;
  int ItemIndex() const override;
  void SetItemIndex(int row) override;
  bool RowSelected(int row) const override;
  void ScrollIntoView(int row, bool partlyVisibleIsEnough) override;
  void SetShowColumnHeaders(bool show) override;
  void SetRowSelect(bool rowSelect) override;
  void SetSortingOff() override;

  void SetHorizontalScrollBarHidden(bool hidden) override;
  tk::TPoint SelectedRowScreenPoint() const override;
  QWidget* MouseWidget() const override;

  // The view itself, for what wants the scroll area (binding a scroll bar).
  QTreeView* View() const { return Widget(); }
  bool HorizontalScrollBarHidden() const;
  // Offered beyond what the window uses, and pinned by the toolkit's tests:
  // the row at a point in list coordinates (or -1), and a point of the list
  // on the screen.
  int RowAt(int x, int y) const;
  QPoint MapToGlobal(int x, int y) const;

 private:
  bool ValidRow(int row) const { return row >= 0 && row < RowCount(); }
  void ChangeSelection(int row);
  void ApplySelection();
  void DoScroll(int row, bool partlyVisibleIsEnough);
  void ViewSelectionChanged();

  TQtListModel* model_ = nullptr;  // a child of the view
  std::vector<int> widths_;
  int selected_ = -1;
  int updateDepth_ = 0;
  bool syncing_ = false;
  std::optional<std::pair<int, bool>> pendingScroll_;
};

}  // namespace gv::qtk
