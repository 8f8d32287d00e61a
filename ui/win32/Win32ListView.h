#pragma once
#include <vector>

#include "toolkit/ListView.h"
#include "ui/win32/Win32Control.h"

namespace gv::w32 {

// The report-view list: full-row selection, no sorting, the rows' texts
// kept by the control itself. Sub-items are kept here as well: the listing
// may add its rows before the second column, which the control needs first.
class TWin32ListView final : public TWin32Control<tk::TListView> {
 public:
  explicit TWin32ListView(HWND parent);
  void BeginUpdate() override;
  void EndUpdate() override;
  bool UpdatesHeld() const { return updates_ > 0; }
  void ClearRows() override;
  void ClearColumns() override;
  void AddColumn(int width) override;
  int ColumnCount() const override { return columns_; }
  int ColumnWidth(int column) const override;
  int AddRow(const std::u16string& caption) override;
  int AddRow(const std::u16string& caption, const std::u16string& subItem) override;
  int RowCount() const override;
  std::u16string RowCaption(int row) const override { return CellText(row, 0); }
  bool RowHasSubItem(int row) const override;
  std::u16string RowSubItem(int row) const override;
  int ItemIndex() const override;
  void SetItemIndex(int row) override;
  bool RowSelected(int row) const override;
  void ScrollIntoView(int row, bool partlyVisibleIsEnough) override;
  void SetShowColumnHeaders(bool show) override;
  void SetRowSelect(bool rowSelect) override;
  void SetSortingOff() override {}  // the control never sorts without LVS_SORT*
  void SetHorizontalScrollBarHidden(bool hidden) override { horizontalHidden_ = hidden; }
  tk::TPoint SelectedRowScreenPoint() const override;

  LRESULT Notify(NMHDR* header) override;
  // Mouse and keys, before the control's own handling.
  bool Message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  bool VerticalBarHidden = false;  // a bound scroll bar stands in for it
  void DpiChanged() override;

 private:
  LRESULT CustomDraw(NMLVCUSTOMDRAW& draw) const;
  std::u16string CellText(int row, int column) const;
  int columns_ = 0;
  std::vector<int> columnWidths_;  // in units, as given
  int updates_ = 0;                // BeginUpdate calls not yet ended
  void ShowSubItems();
  std::vector<bool> hasSubItem_;
  std::vector<std::u16string> subItems_;
  bool horizontalHidden_ = false;
  TSubclass input_;
};

}  // namespace gv::w32
