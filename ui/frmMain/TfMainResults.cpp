// The results list's own behaviour: no horizontal bar, the cell under the
// pointer, copying and dragging a cell; the display-order switch goes to the
// listing.
#include "search/CellText.h"
#include "ui/frmMain/TfMain.h"

namespace gv {

std::u16string TfMain::RemoveBracketed(const std::u16string& strText) { return gv::RemoveBracketed(strText); }

void TfMain::ListViewWndProc() { lvResults->SetHorizontalScrollBarHidden(true); }

void TfMain::lvResultsMouseMove(int X, int /*Y*/) { LastListMouseX = X; }

int TfMain::SelectedRow() const {
  for (int row = 0; row < lvResults->RowCount(); ++row)
    if (lvResults->RowSelected(row)) return row;
  return -1;
}

std::u16string TfMain::CellUnderPointer(int row) const {
  if (LastListMouseX > Listing->ColumnWidth1() && lvResults->RowHasSubItem(row)) return lvResults->RowSubItem(row);
  return lvResults->RowCaption(row);
}

void TfMain::lvResultsMouseDown(tk::TMouseButton Button, int X, int Y) {
  const tk::TPoint screen = Toolkit.PointerPos();
  if (Button == tk::TMouseButton::Right) {
    if (lvResults->ItemIndex() < 0) return;
    ResultsMenuFromKeyboard = false;
    menuResults->Popup(screen);
    return;
  }
  if (Button != tk::TMouseButton::Left) return;
  if (lvResults->ItemIndex() < 0 || !DropTextSource1->DragDetect(*lvResults, {X, Y})) return;
  if (SelectedRow() >= 0) DropTextSource1->SetText(RemoveBracketed(CellUnderPointer(lvResults->ItemIndex())));
  try {
    DropTextSource1->Execute();
  } catch (...) {
    // A failed drag leaves nothing behind, like a cancelled one.
  }
  DropTextSource1->SetText(u"");
}

void TfMain::lvResultsSelectItem(int /*row*/, bool /*selected*/) { GetNotes(); }

void TfMain::lvResultsMenuKey() {
  if (lvResults->ItemIndex() < 0) return;
  ResultsMenuFromKeyboard = true;
  menuResults->Popup(lvResults->SelectedRowScreenPoint());
}

void TfMain::miResultsCopyClick() {
  if (SelectedRow() < 0) return;
  const int row = lvResults->ItemIndex();
  // Opened from the keyboard, the menu has no pointer to take a column from.
  const std::u16string cell = ResultsMenuFromKeyboard ? lvResults->RowCaption(row) : CellUnderPointer(row);
  Toolkit.Clipboard().SetText(RemoveBracketed(cell));
}

void TfMain::rbDisplayOrder1Click() { Listing->DisplayOrderChanged(); }

void TfMain::rbDisplayOrder2Click() { Listing->DisplayOrderChanged(); }

}  // namespace gv
