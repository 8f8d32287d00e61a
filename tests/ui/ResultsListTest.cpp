// The results list: the cell under the pointer, copy, drag and the
// display-order switch.
#include <gtest/gtest.h>

#include "WindowHarness.h"
#include "ui/qt/QtClipboard.h"

namespace gv::test {
namespace {

using Texts = std::vector<std::u16string>;

TEST(RemoveBracketed, CutsBeforeTheFirstBracket) {
  struct TCase {
    std::u16string In, Out;
  };
  const TCase cases[] = {{u"detector (passive infrared)", u"detector "},
                         {u"a(b)", u"a"},
                         {u"(b) a", u"(b) a"},
                         {u"a (b) (c)", u"a "},
                         {u"no bracket", u"no bracket"},
                         {u"", u""},
                         {u"(", u"("},
                         {u"x(", u"x"}};
  for (const TCase& c : cases) EXPECT_EQ(TfMain::RemoveBracketed(c.In), c.Out);
}

class ResultsList : public ::testing::Test {
 protected:
  TWindowHarness H{TestEditionPlain(), true};
  TfMain& W = H.W();
  void SelectRowWithCaption(const std::u16string& caption) {
    for (int r = 0; r < H.Rows(); ++r)
      if (H.Caption(r) == caption) W.lvResults->SetItemIndex(r);
    ASSERT_EQ(H.Caption(H.Selected()), caption);
  }
  // A right click at x on the row, then "Copy" from the menu it opened.
  void CopyThroughTheMenu(int row, int x) {
    H.MoveOverList(x, H.RowY(row));
    H.ClickList(Qt::RightButton, x, H.RowY(row));
    ASSERT_TRUE(AsQt(W.menuResults).IsOpen());
    TWindowHarness::Choose(*W.menuResults, 0);
  }
};

TEST_F(ResultsList, CopyTakesTheCellUnderThePointer) {
  H.Type(u"d");
  SelectRowWithCaption(u"detector (alarm)");
  qtk::TQtClipboard().SetText(u"before");
  TWindowHarness::Choose(*W.menuResults, 0);  // the pointer has not been over the list yet: column 1
  EXPECT_EQ(qtk::TQtClipboard().Text(), u"detector ");
  CopyThroughTheMenu(0, W.Listing->ColumnWidth1() + 1);
  EXPECT_EQ(qtk::TQtClipboard().Text(), u"melder ");
  CopyThroughTheMenu(0, W.Listing->ColumnWidth1());
  EXPECT_EQ(qtk::TQtClipboard().Text(), u"detector ");
}

TEST_F(ResultsList, RightClickSelectsTheRowUnderThePointerFirst) {
  H.Type(u"f");
  ASSERT_EQ(H.Selected(), 0);
  CopyThroughTheMenu(3, 10);
  EXPECT_EQ(H.Caption(H.Selected()), u"fire_alarm code");
  EXPECT_EQ(qtk::TQtClipboard().Text(), u"fire_alarm code");
}

TEST_F(ResultsList, CopyWithoutSelectionDoesNothing) {
  H.Type(u"q");  // empty list
  qtk::TQtClipboard().SetText(u"kept");
  TWindowHarness::Choose(*W.menuResults, 0);
  EXPECT_EQ(qtk::TQtClipboard().Text(), u"kept");
  H.ClickList(Qt::RightButton, 5, 5);
  EXPECT_FALSE(AsQt(W.menuResults).IsOpen());
}

TEST(ResultsListOneLanguage, CopiesColumnOne) {
  TWindowHarness h(TestEditionOneLanguageNotes(), true);
  h.Type(u"d");
  const int x = h.W().scrResults->Left() - 1;  // as far right as the pointer reaches on the list
  h.MoveOverList(x, h.RowY(0));
  h.ClickList(Qt::RightButton, x, h.RowY(0));
  ASSERT_TRUE(AsQt(h.W().menuResults).IsOpen());
  TWindowHarness::Choose(*h.W().menuResults, 0);
  EXPECT_EQ(qtk::TQtClipboard().Text(), u"detector ");
}

TEST_F(ResultsList, DragOffersTheCellWithoutItsTailAndClearsAfterwards) {
  H.Type(u"d");
  std::vector<std::u16string> dragged;
  qtk::TScopedHook execute(AsQt(W.DropTextSource1).ExecuteHook, [&](const std::u16string& text) {
    dragged.push_back(text);
    return tk::TDragResult::Cancelled;
  });
  {
    qtk::TScopedHook detect(qtk::TQtDragSource::DragDetectHook, [](QWidget*, QPoint) { return true; });
    H.MoveOverList(300, H.RowY(0));
    H.ClickList(Qt::LeftButton, 300, H.RowY(0));
  }
  EXPECT_EQ(dragged, Texts{u"melder "});
  EXPECT_EQ(W.DropTextSource1->Text(), u"");
  // No drag without the pointer leaving the drag rectangle.
  qtk::TScopedHook detect(qtk::TQtDragSource::DragDetectHook, [](QWidget*, QPoint) { return false; });
  H.ClickList(Qt::LeftButton, 300, H.RowY(0));
  EXPECT_EQ(dragged.size(), 1u);
}

TEST_F(ResultsList, DraggedCellDroppedOnTheSearchBoxIsSearched) {
  H.Type(u"f");
  std::u16string carried;
  qtk::TScopedHook detect(qtk::TQtDragSource::DragDetectHook, [](QWidget*, QPoint) { return true; });
  qtk::TScopedHook execute(AsQt(W.DropTextSource1).ExecuteHook, [&](const std::u16string& text) {
    carried = text;
    H.DropOnSearchBox(text);  // dropped on our own search box
    return tk::TDragResult::Dropped;
  });
  H.MoveOverList(10, H.RowY(1));
  H.ClickList(Qt::LeftButton, 10, H.RowY(1));  // the press selects the row it drags
  EXPECT_EQ(carried, u"fire alarm");
  EXPECT_EQ(W.EditSearch->Text(), u"fire alarm");
  EXPECT_EQ(H.Label(), u"1 match");
}

TEST_F(ResultsList, DisplayOrderSwitch) {
  // Empty box: the default group in the new order.
  AsQt(W.rbDisplayOrder2).Click();
  EXPECT_EQ(H.Caption(0), u"aa (test)");
  EXPECT_EQ(H.SubItem(0), u"ab");
  // One letter: its group in the new order.
  H.Type(u"s");
  AsQt(W.rbDisplayOrder1).Click();
  EXPECT_EQ(H.Captions(), Texts{u"siren"});
  // Several letters whose first letter has no group in the new order.
  H.Type(u"f");
  H.Type(u"fire_");
  AsQt(W.rbDisplayOrder2).Click();
  EXPECT_EQ(H.Rows(), 0);
  EXPECT_EQ(H.Columns(), 0);
}

TEST_F(ResultsList, DisplayOrderSwitchWithSeveralLetters) {
  H.Type(u"b");
  H.Type(u"bra");
  AsQt(W.rbDisplayOrder2).Click();
  EXPECT_EQ(H.Rows(), 8);  // the "b" group of list B
  EXPECT_EQ(H.Caption(H.Selected()), u"brand_code");
}

TEST_F(ResultsList, DisplayOrderSwitchKeepsAnEmptyList) {
  H.Type(u"q");
  H.Type(u"qq");
  AsQt(W.rbDisplayOrder2).Click();
  EXPECT_EQ(H.Rows(), 0);
}

TEST_F(ResultsList, DisplayOrderSwitchAfterSearchAndAfterOptionChange) {
  AsQt(W.chkIgnoreAccents).Click();
  H.Search(u"zone");
  AsQt(W.rbDisplayOrder2).Click();
  EXPECT_EQ(H.Label(), u"1 match");
  EXPECT_EQ(H.Captions(), Texts{u"zone"});
  AsQt(W.chkCaseSensitive).Click();  // the list no longer counts as a search result
  AsQt(W.rbDisplayOrder1).Click();
  EXPECT_EQ(H.Label(), u"");
  EXPECT_EQ(H.Captions(), Texts{u"zone"});  // the "z" group, then the jump to "zone"
}

TEST_F(ResultsList, HorizontalBarNeverShows) {
  EXPECT_TRUE(AsQt(W.lvResults).HorizontalScrollBarHidden());
  TWindowHarness compact(TestEditionBilingualNotesCompact());
  EXPECT_TRUE(AsQt(compact.W().lvResults).HorizontalScrollBarHidden());
}

}  // namespace
}  // namespace gv::test
