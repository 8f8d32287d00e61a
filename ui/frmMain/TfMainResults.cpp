// The results list's own behaviour: no horizontal bar, the cell under the
// pointer, copying and dragging a cell, and the display-order switch.
#include <QCursor>

#include "edition/TextHelpers.h"
#include "search/CellText.h"
#include "ui/frmMain/TfMain.h"
#include "ui/qt/QtClipboard.h"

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
  if (LastListMouseX > Search->ColumnWidth1 && lvResults->RowHasSubItem(row)) return lvResults->RowSubItem(row);
  return lvResults->RowCaption(row);
}

void TfMain::lvResultsMouseDown(tk::TMouseButton Button, int X, int Y) {
  const QPoint screen = QCursor::pos();
  if (Button == tk::TMouseButton::Right) {
    if (lvResults->ItemIndex() < 0) return;
    ResultsMenuFromKeyboard = false;
    menuResults->Popup(screen.x(), screen.y());
    return;
  }
  if (Button != tk::TMouseButton::Left) return;
  if (lvResults->ItemIndex() < 0 || !qtk::TQtDragSource::DragDetect(lvResults->View()->viewport(), QPoint(X, Y)))
    return;
  if (SelectedRow() >= 0) DropTextSource1.SetText(RemoveBracketed(CellUnderPointer(lvResults->ItemIndex())));
  try {
    DropTextSource1.Execute();
  } catch (...) {
    // A failed drag leaves nothing behind, like a cancelled one.
  }
  DropTextSource1.SetText(u"");
}

void TfMain::lvResultsSelectItem(int /*row*/, bool /*selected*/) { GetNotes(); }

void TfMain::lvResultsMenuKey() {
  if (lvResults->ItemIndex() < 0) return;
  ResultsMenuFromKeyboard = true;
  const QPoint at = lvResults->SelectedRowScreenPoint();
  menuResults->Popup(at.x(), at.y());
}

void TfMain::miResultsCopyClick() {
  if (SelectedRow() < 0) return;
  const int row = lvResults->ItemIndex();
  // Opened from the keyboard, the menu has no pointer to take a column from.
  const std::u16string cell = ResultsMenuFromKeyboard ? lvResults->RowCaption(row) : CellUnderPointer(row);
  qtk::TQtClipboard::SetText(RemoveBracketed(cell));
}

void TfMain::rbDisplayOrder1Click() {
  Search->AllDataListed = false;
  if (!lblResultsCount->Caption().empty()) {
    Search->FullSearch();
    return;
  }
  const std::u16string text = Trim(EditSearch->Text());
  if (text.empty()) {
    Search->FirstLetterSearch(true);
    return;
  }
  if (lvResults->RowCount() == 0) return;
  Search->FirstLetterSearch(false);
  if (text.size() >= 2) Search->SearchListView(Trim(LowerCaseAscii(EditSearch->Text())));
}

void TfMain::rbDisplayOrder2Click() { rbDisplayOrder1Click(); }

}  // namespace gv
