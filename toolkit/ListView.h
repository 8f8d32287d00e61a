#pragma once
#include <functional>
#include <string>

#include "toolkit/Control.h"

namespace gv::tk {

// A list in report view: rows of a caption and at most one sub-item, in the
// order they were added (the list never sorts), shown in columns. Mouse
// positions are in the list's own coordinates.
class TListView : public TControl {
 public:
  // Rows added until the matching EndUpdate are painted once. Calls nest:
  // the list paints again at the outermost EndUpdate.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual void ClearRows() = 0;
  virtual void ClearColumns() = 0;
  virtual void AddColumn(int width) = 0;
  virtual int ColumnCount() const = 0;
  virtual int ColumnWidth(int column) const = 0;
  virtual int AddRow(const std::u16string& caption) = 0;  // returns the row's index
  virtual int AddRow(const std::u16string& caption, const std::u16string& subItem) = 0;
  virtual int RowCount() const = 0;
  virtual std::u16string RowCaption(int row) const = 0;
  virtual bool RowHasSubItem(int row) const = 0;
  virtual std::u16string RowSubItem(int row) const = 0;
  virtual int ItemIndex() const = 0;  // -1: no row selected
  // Selects one row (or none with -1); raises OnSelectItem when it changes.
  virtual void SetItemIndex(int row) = 0;
  virtual bool RowSelected(int row) const = 0;
  // Scrolls the row into view; partlyVisibleIsEnough keeps a row that shows in part.
  virtual void ScrollIntoView(int row, bool partlyVisibleIsEnough) = 0;
  virtual void SetShowColumnHeaders(bool show) = 0;
  virtual void SetRowSelect(bool rowSelect) = 0;
  // No toolkit's list sorts by itself; this states it for lists that could.
  virtual void SetSortingOff() = 0;
  // Never shows a horizontal scroll bar while hidden, however wide the columns.
  virtual void SetHorizontalScrollBarHidden(bool hidden) = 0;
  // The selected row's place on the screen (its left end, just below it),
  // or the list's top left corner when no row shows: where a menu opened
  // from the keyboard goes.
  virtual TPoint SelectedRowScreenPoint() const = 0;

  std::function<void(int row, bool selected)> OnSelectItem;
  std::function<void(int x, int y)> OnMouseMove;
  std::function<void(TMouseButton button, int x, int y)> OnMouseDown;
  // The context-menu key or Shift+F10, pressed in the list.
  std::function<void()> OnMenuKey;
};

}  // namespace gv::tk
