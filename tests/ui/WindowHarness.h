#pragma once
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTreeView>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QtControls.h"
#include "TestEditions.h"
#include "ui/frmMain/TfMain.h"
#include "ui/qt/ScopedHook.h"
#include "ui/qt/QtToolkit.h"

namespace gv::test {

// A window for one edition, with message boxes recorded instead of shown and
// timer ticks delivered by the test.
class TWindowHarness {
 public:
  explicit TWindowHarness(const TEdition& edition, bool show = false) {
    Application.SetTitle(edition.Settings.AppShortTitle);  // as the program does at start
    Window = std::make_unique<TfMain>(edition, Toolkit);
    if (show) {
      Window->Show();
      QApplication::processEvents();
      // Showing may activate the window, which opens the start-up about panel.
      if (Window->pAbout->Visible()) Window->CloseAboutPanel();
    }
  }

  TfMain& W() { return *Window; }
  TResultsListing& S() { return *Window->Listing; }

  // Puts a text into the search box as typing or pasting would.
  void Type(const std::u16string& text) { Window->EditSearch->SetText(text); }
  void Search(const std::u16string& text) {
    Type(text);
    AsQt(Window->btnSearch1).Click();
  }

  // The user's pointer over the results list, in the list's own coordinates.
  void MoveOverList(int x, int y) { QTest::mouseMove(AsQt(Window->lvResults).View()->viewport(), QPoint(x, y)); }
  void ClickList(Qt::MouseButton button, int x, int y) {
    QTest::mouseClick(AsQt(Window->lvResults).View()->viewport(), button, {}, QPoint(x, y));
  }
  // The middle height of a row, in the list's coordinates.
  int RowY(int row) const {
    const QTreeView* view = AsQt(Window->lvResults).View();
    return view->visualRect(view->model()->index(row, 0)).center().y();
  }
  // The user's choice of a popup menu's item, through the menu's own action.
  static void Choose(tk::TPopupMenu& menu, int item) {
    AsQt(menu).Menu()->actions().at(item)->trigger();
    AsQt(menu).Close();
  }

  // Text dropped onto the search box by a drag from another program.
  void DropOnSearchBox(const std::u16string& text) {
    QMimeData data;
    data.setText(QString::fromStdU16String(text));
    QWidget* box = AsQt(Window->EditSearch).Widget();
    const QPoint at(10, 8);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
  }

  int Rows() const { return Window->lvResults->RowCount(); }
  std::u16string Caption(int row) const { return Window->lvResults->RowCaption(row); }
  std::u16string SubItem(int row) const { return Window->lvResults->RowSubItem(row); }
  std::vector<std::u16string> Captions() const {
    std::vector<std::u16string> all;
    for (int r = 0; r < Rows(); ++r) all.push_back(Caption(r));
    return all;
  }
  std::u16string Label() const { return Window->lblResultsCount->Caption(); }
  int Columns() const { return Window->lvResults->ColumnCount(); }
  int Selected() const { return Window->lvResults->ItemIndex(); }

  // The list and its identifiers agree: every row's entry carries that
  // row's text, and the elements after the last row are 0.
  bool ListConsistent() const {
    const TfMain& w = *Window;
    const bool order1 = w.rbDisplayOrder1->Checked();
    const auto& current = order1 ? w.Store.DictionaryA : w.Store.DictionaryB;
    for (int r = 0; r < Rows(); ++r) {
      const std::int32_t id = w.Listing->ResultEntryIndexes.at(static_cast<std::size_t>(r));
      bool found = false;
      for (const TDictionaryEntry& e : current)
        if (e.DEID == id && w.Store.DecryptThis(e.DELanguageA) == Caption(r)) found = true;
      if (!found) return false;
    }
    const std::vector<std::int32_t>& ids = w.Listing->ResultEntryIndexes;
    if (ids.size() != static_cast<std::size_t>(w.Store.iNumbOfEntries)) return false;
    for (std::size_t r = static_cast<std::size_t>(Rows()); r < ids.size(); ++r)
      if (ids[r] != 0) return false;
    return true;
  }

  qtk::TQtToolkit Toolkit;
  qtk::TQtApplication& Application = Toolkit.Application();
  std::vector<std::u16string> Boxes;
  std::vector<std::u16string> BoxTitles;

 private:
  qtk::TScopedHook<decltype(qtk::TQtApplication::MessageBoxHook)> BoxHook{
      Application.MessageBoxHook, [this](const std::u16string& text, const std::u16string& title) {
        Boxes.push_back(text);
        BoxTitles.push_back(title);
      }};
  std::unique_ptr<TfMain> Window;
};

}  // namespace gv::test
