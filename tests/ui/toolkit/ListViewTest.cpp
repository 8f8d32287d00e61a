#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "ui/qt/QtListView.h"

namespace gv::qtk {
namespace {

using Event = std::pair<int, bool>;

std::u16string Term(int i) {
  return u"term " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) + u" " + std::u16string(i % 7, u'x');
}

class ListView : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(520, 220);
    list.SetBounds({8, 8, 500, 198});
    list.SetShowColumnHeaders(false);
    list.SetRowSelect(true);
    list.SetSortingOff();
    list.OnSelectItem = [this](int row, bool selected) { events.emplace_back(row, selected); };
  }
  void Fill(int rows) {
    list.BeginUpdate();
    list.ClearRows();
    list.ClearColumns();
    for (int i = 0; i < rows; ++i) list.AddRow(Term(i), u"counterpart " + Term(i));
    list.AddColumn(245);
    list.AddColumn(255);
    list.EndUpdate();
  }
  void Show() {
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  }
  QTreeView* View() { return list.Widget(); }
  QAbstractItemModel* Model() { return list.Widget()->model(); }
  int ViewSelectedRow() {
    const auto rows = View()->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
  }
  QPoint CellCentre(int row, int column) { return View()->visualRect(Model()->index(row, column)).center(); }

  QWidget host;
  TQtListView list{&host};
  std::vector<Event> events;
};

TEST_F(ListView, RowsKeepCaptionAndOneSubItemInColumns) {
  list.AddColumn(245);
  list.AddColumn(255);
  EXPECT_EQ(list.AddRow(u"alarm"), 0);
  EXPECT_EQ(list.AddRow(u"door", u"deur"), 1);
  EXPECT_EQ(list.RowCount(), 2);
  EXPECT_EQ(list.RowCaption(1), u"door");
  EXPECT_FALSE(list.RowHasSubItem(0));
  EXPECT_TRUE(list.RowHasSubItem(1));
  EXPECT_EQ(list.RowSubItem(1), u"deur");
  EXPECT_EQ(list.RowCaption(7), u"") << "out of range reads as empty";
  EXPECT_EQ(Model()->data(Model()->index(1, 1)).toString(), QStringLiteral("deur"));
  EXPECT_FALSE(Model()->data(Model()->index(0, 1)).isValid());
  EXPECT_EQ(list.ColumnCount(), 2);
  EXPECT_EQ(list.ColumnWidth(1), 255);
  EXPECT_EQ(View()->header()->sectionSize(0), 245);
  EXPECT_EQ(View()->header()->sectionSize(1), 255);
  EXPECT_TRUE(View()->header()->isHidden());
}

TEST_F(ListView, WithoutColumnsNoTextShows) {
  list.AddRow(u"alarm", u"alarm");
  EXPECT_EQ(Model()->columnCount(), 0);
  EXPECT_EQ(list.RowCount(), 1);
  list.AddColumn(100);
  list.ClearColumns();
  EXPECT_EQ(Model()->columnCount(), 0);
  EXPECT_EQ(list.ColumnCount(), 0);
}

TEST_F(ListView, BulkUpdateTellsTheViewOnceAndStaysReadable) {
  list.AddColumn(245);
  int inserts = 0;
  QObject::connect(Model(), &QAbstractItemModel::rowsInserted, Model(), [&] { ++inserts; });
  list.BeginUpdate();
  for (int i = 0; i < 4400; ++i) list.AddRow(Term(i), Term(i + 1));
  EXPECT_EQ(list.RowCount(), 4400);
  EXPECT_EQ(list.RowCaption(4399), Term(4399));
  EXPECT_EQ(Model()->rowCount(), 0) << "the view hears nothing until the end";
  EXPECT_EQ(inserts, 0);
  list.EndUpdate();
  EXPECT_EQ(inserts, 1);
  EXPECT_EQ(Model()->rowCount(), 4400);
  EXPECT_EQ(Model()->data(Model()->index(4399, 0)).toString(), QString::fromStdU16String(Term(4399)));
}

TEST_F(ListView, ClearRowsKeepsColumnWidthsAndDropsSelection) {
  Fill(10);
  list.SetItemIndex(3);
  list.ClearRows();
  EXPECT_EQ(list.RowCount(), 0);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(View()->header()->sectionSize(1), 255);
}

TEST_F(ListView, SetItemIndexRaisesOnSelectItemOnChangeOnly) {
  Fill(10);
  events.clear();
  list.SetItemIndex(2);
  EXPECT_EQ(events, (std::vector<Event>{{2, true}}));
  EXPECT_EQ(ViewSelectedRow(), 2);
  events.clear();
  int seenInHandler = -2;
  list.OnSelectItem = [&](int row, bool selected) {
    events.emplace_back(row, selected);
    if (selected) seenInHandler = list.ItemIndex();
  };
  list.SetItemIndex(5);
  EXPECT_EQ(events, (std::vector<Event>{{2, false}, {5, true}}));
  EXPECT_EQ(seenInHandler, 5);
  EXPECT_TRUE(list.RowSelected(5));
  EXPECT_FALSE(list.RowSelected(2));
  events.clear();
  list.SetItemIndex(5);
  EXPECT_TRUE(events.empty());
  list.SetItemIndex(-1);
  EXPECT_EQ(events, (std::vector<Event>{{5, false}}));
  EXPECT_EQ(ViewSelectedRow(), -1);
  EXPECT_EQ(list.ItemIndex(), -1);
}

// A listing selects row 0 before its columns exist and before the update
// ends; the selection must survive both.
TEST_F(ListView, SelectionMadeDuringAnUpdateShowsAtItsEnd) {
  Fill(3);
  list.SetItemIndex(1);
  events.clear();
  list.BeginUpdate();
  list.ClearRows();
  list.ClearColumns();
  for (int i = 0; i < 50; ++i) list.AddRow(Term(i), Term(i));
  list.SetItemIndex(0);
  list.ScrollIntoView(40, false);
  EXPECT_EQ(list.ItemIndex(), 0);
  EXPECT_EQ(events, (std::vector<Event>{{0, true}}));
  list.AddColumn(245);
  list.AddColumn(255);
  EXPECT_EQ(ViewSelectedRow(), -1) << "not yet shown";
  Show();
  list.EndUpdate();
  EXPECT_EQ(ViewSelectedRow(), 0);
  EXPECT_EQ(list.ItemIndex(), 0);
  const QRect row40 = View()->visualRect(Model()->index(40, 0));
  EXPECT_TRUE(View()->viewport()->rect().contains(row40)) << "the scroll asked for ran at the end";
}

TEST_F(ListView, PressSelectsTheRowBeforeOnMouseDown) {
  Fill(10);
  list.SetItemIndex(0);
  Show();
  std::vector<std::string> order;
  int indexAtPress = -1;
  list.OnSelectItem = [&](int row, bool selected) {
    if (selected) order.push_back("select " + std::to_string(row));
  };
  list.OnMouseDown = [&](tk::TMouseButton button, int x, int y) {
    order.push_back(button == tk::TMouseButton::Left ? "left" : "right");
    indexAtPress = list.ItemIndex();
    EXPECT_EQ(list.RowAt(x, y), indexAtPress);
  };
  QTest::mousePress(View()->viewport(), Qt::LeftButton, {}, CellCentre(3, 1));
  QTest::mouseRelease(View()->viewport(), Qt::LeftButton, {}, CellCentre(3, 1));
  EXPECT_EQ(indexAtPress, 3);
  QTest::mousePress(View()->viewport(), Qt::RightButton, {}, CellCentre(6, 0));
  QTest::mouseRelease(View()->viewport(), Qt::RightButton, {}, CellCentre(6, 0));
  EXPECT_EQ(indexAtPress, 6);
  EXPECT_EQ(order, (std::vector<std::string>{"select 3", "left", "select 6", "right"}));
}

TEST_F(ListView, PointerMovesComeInListCoordinates) {
  Fill(10);
  Show();
  std::vector<QPoint> moves;
  list.OnMouseMove = [&](int x, int y) { moves.emplace_back(x, y); };
  QTest::mouseMove(View()->viewport(), QPoint(300, 20));
  QTest::mouseMove(View()->viewport(), QPoint(40, 30));
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back(), QPoint(40, 30));
}

// The context-menu key and Shift+F10 reach the owner; other keys stay the
// list's own, and the menu's place is the selected row.
TEST_F(ListView, MenuKeysReachTheOwner) {
  Fill(30);
  Show();
  int menus = 0;
  list.OnMenuKey = [&] { ++menus; };
  list.SetItemIndex(3);
  View()->setFocus();
  QTest::keyClick(View(), Qt::Key_Menu);
  QTest::keyClick(View(), Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(menus, 2);
  QTest::keyClick(View(), Qt::Key_F10);
  QTest::keyClick(View(), Qt::Key_Down);
  EXPECT_EQ(menus, 2);
  EXPECT_EQ(list.ItemIndex(), 4);
  const QRect row = View()->visualRect(Model()->index(4, 0));
  const QPoint expected = View()->viewport()->mapToGlobal(row.bottomLeft());
  EXPECT_EQ(list.SelectedRowScreenPoint(), (tk::TPoint{expected.x(), expected.y()}));
}

TEST_F(ListView, KeysMoveTheSelection) {
  Fill(10);
  list.SetItemIndex(0);
  Show();
  events.clear();
  View()->setFocus();
  QTest::keyClick(View(), Qt::Key_Down);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(events, (std::vector<Event>{{0, false}, {1, true}}));
}

TEST_F(ListView, HorizontalBarNeverShowsWhenHidden) {
  list.SetBounds({8, 8, 340, 198});  // narrower than the two columns
  Fill(100);
  list.SetHorizontalScrollBarHidden(false);
  Show();
  EXPECT_TRUE(View()->horizontalScrollBar()->isVisible()) << "the columns do overflow";
  list.SetHorizontalScrollBarHidden(true);
  QCoreApplication::processEvents();
  EXPECT_TRUE(list.HorizontalScrollBarHidden());
  EXPECT_FALSE(View()->horizontalScrollBar()->isVisible());
  list.SetItemIndex(99);
  list.ScrollIntoView(99, false);
  QCoreApplication::processEvents();
  EXPECT_FALSE(View()->horizontalScrollBar()->isVisible());
}

TEST_F(ListView, ScrollIntoViewLeavesAPartlyShownRowOnlyWhenAllowed) {
  Fill(100);
  Show();
  const int rowHeight = View()->visualRect(Model()->index(0, 0)).height();
  ASSERT_GT(rowHeight, 0);
  // Make the last visible row show in half.
  const int frame = View()->height() - View()->viewport()->height();
  list.SetHeight(frame + 5 * rowHeight + rowHeight / 2);
  QCoreApplication::processEvents();
  const int vp = View()->viewport()->height();
  const int partRow = View()->indexAt(QPoint(5, vp - 1)).row();
  ASSERT_GE(partRow, 0);
  const QRect partRect = View()->visualRect(Model()->index(partRow, 0));
  ASSERT_GT(partRect.bottom(), View()->viewport()->rect().bottom()) << "the row shows in part";
  const int before = View()->verticalScrollBar()->value();

  list.ScrollIntoView(partRow, true);
  EXPECT_EQ(View()->verticalScrollBar()->value(), before);

  list.ScrollIntoView(partRow, false);
  EXPECT_NE(View()->verticalScrollBar()->value(), before);
  EXPECT_TRUE(View()->viewport()->rect().contains(View()->visualRect(Model()->index(partRow, 0))));

  list.ScrollIntoView(90, true);
  EXPECT_TRUE(View()->viewport()->rect().intersects(View()->visualRect(Model()->index(90, 0))));
  list.ScrollIntoView(0, false);
  EXPECT_EQ(View()->visualRect(Model()->index(0, 0)).top(), 0);
}

TEST_F(ListView, SelectionSurvivesColumnRebuild) {
  Fill(5);
  list.SetItemIndex(2);
  events.clear();
  list.ClearColumns();
  EXPECT_EQ(list.ItemIndex(), 2);
  EXPECT_TRUE(events.empty()) << "no columns is no deselection";
  list.AddColumn(200);
  EXPECT_EQ(ViewSelectedRow(), 2);
}

}  // namespace
}  // namespace gv::qtk
