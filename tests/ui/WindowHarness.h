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
#include "tests/ListingReadout.h"
#include "ui/frmMain/TfMain.h"
#include "ui/qt/ScopedHook.h"
#include "ui/qt/QtToolkit.h"

namespace gv::test {

// A window for one edition, with message boxes recorded instead of shown and
// timer ticks delivered by the test.
class TWindowHarness : public TListingReadout {
 public:
  explicit TWindowHarness(const TEdition& edition, bool show = false) {
    Application.SetTitle(edition.Settings.AppShortTitle);  // as the program does at start
    window_ = std::make_unique<TfMain>(edition, Toolkit);
    ReadFrom(*window_->lvResults, *window_->lblResultsCount, *window_->rbDisplayOrder1, *window_->Listing,
             window_->Store);
    if (show) {
      window_->Show();
      QApplication::processEvents();
      // Showing may activate the window, which opens the start-up about panel.
      if (window_->pAbout->Visible()) window_->CloseAboutPanel();
    }
  }

  TfMain& W() { return *window_; }
  TResultsListing& S() { return *window_->Listing; }

  // Puts a text into the search box as typing or pasting would.
  void Type(const std::u16string& text) { window_->EditSearch->SetText(text); }
  void Search(const std::u16string& text) {
    Type(text);
    AsQt(window_->btnSearch1).Click();
  }

  // The user's pointer over the results list, in the list's own coordinates.
  void MoveOverList(int x, int y) { QTest::mouseMove(AsQt(window_->lvResults).View()->viewport(), QPoint(x, y)); }
  void ClickList(Qt::MouseButton button, int x, int y) {
    QTest::mouseClick(AsQt(window_->lvResults).View()->viewport(), button, {}, QPoint(x, y));
  }
  // The middle height of a row, in the list's coordinates.
  int RowY(int row) const {
    const QTreeView* view = AsQt(window_->lvResults).View();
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
    QWidget* box = AsQt(window_->EditSearch).Widget();
    const QPoint at(10, 8);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
  }

  qtk::TQtToolkit Toolkit;
  qtk::TQtApplication& Application = Toolkit.Application();
  std::vector<std::u16string> Boxes;
  std::vector<std::u16string> BoxTitles;

 private:
  qtk::TScopedHook<decltype(qtk::TQtApplication::MessageBoxHook)> boxHook_{
      Application.MessageBoxHook, [this](const std::u16string& text, const std::u16string& title) {
        Boxes.push_back(text);
        BoxTitles.push_back(title);
      }};
  std::unique_ptr<TfMain> window_;
};

}  // namespace gv::test
