// The results list: the cell under the pointer, copy, drag and the
// display-order switch.
#include <gtest/gtest.h>

#include "WindowHarness.h"
#include "ui/toolkit/QtClipboard.h"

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
  TWindowHarness H{TestEditionPlain()};
  TfMain& W = H.W();
  void SelectRowWithCaption(const std::u16string& caption) {
    for (int r = 0; r < H.Rows(); ++r)
      if (H.Caption(r) == caption) W.lvResults->SetItemIndex(r);
    ASSERT_EQ(H.Caption(H.Selected()), caption);
  }
};

TEST_F(ResultsList, CopyTakesTheCellUnderThePointer) {
  H.Type(u"d");
  SelectRowWithCaption(u"detector (alarm)");
  qtk::TQtClipboard::SetText(u"before");
  W.miResultsCopyClick();  // the pointer has not moved over the list yet: column 1
  EXPECT_EQ(qtk::TQtClipboard::Text(), u"detector ");
  W.lvResultsMouseMove(W.Search->ColumnWidth1 + 1, 3);
  W.miResultsCopyClick();
  EXPECT_EQ(qtk::TQtClipboard::Text(), u"melder ");
  W.lvResultsMouseMove(W.Search->ColumnWidth1, 3);
  W.miResultsCopyClick();
  EXPECT_EQ(qtk::TQtClipboard::Text(), u"detector ");
}

TEST_F(ResultsList, CopyWithoutSelectionDoesNothing) {
  H.Type(u"q");  // empty list
  qtk::TQtClipboard::SetText(u"kept");
  W.miResultsCopyClick();
  EXPECT_EQ(qtk::TQtClipboard::Text(), u"kept");
  W.lvResultsMouseDown(tk::TMouseButton::Right, 5, 5);
  EXPECT_FALSE(W.menuResults->IsOpen());
}

TEST_F(ResultsList, OneLanguageCopiesColumnOne) {
  TWindowHarness h(TestEditionOneLanguageNotes());
  h.Type(u"d");
  h.W().lvResultsMouseMove(400, 3);
  h.W().miResultsCopyClick();
  EXPECT_EQ(qtk::TQtClipboard::Text(), u"detector ");
}

TEST_F(ResultsList, DragOffersTheCellWithoutItsTailAndClearsAfterwards) {
  H.Type(u"d");
  std::vector<std::u16string> dragged;
  qtk::TQtDragSource::DragDetectHook = [](QWidget*, QPoint) { return true; };
  W.DropTextSource1.ExecuteHook = [&](const std::u16string& text) {
    dragged.push_back(text);
    return qtk::TDragResult::Cancelled;
  };
  W.lvResultsMouseMove(300, 3);
  W.lvResultsMouseDown(tk::TMouseButton::Left, 300, 3);
  EXPECT_EQ(dragged, Texts{u"melder "});
  EXPECT_EQ(W.DropTextSource1.Text(), u"");
  // No drag without the pointer leaving the drag rectangle.
  qtk::TQtDragSource::DragDetectHook = [](QWidget*, QPoint) { return false; };
  W.lvResultsMouseDown(tk::TMouseButton::Left, 300, 3);
  EXPECT_EQ(dragged.size(), 1u);
  qtk::TQtDragSource::DragDetectHook = nullptr;
}

TEST_F(ResultsList, DraggedCellDroppedOnTheSearchBoxIsSearched) {
  H.Type(u"f");
  SelectRowWithCaption(u"fire alarm");
  std::u16string carried;
  qtk::TQtDragSource::DragDetectHook = [](QWidget*, QPoint) { return true; };
  W.DropTextSource1.ExecuteHook = [&](const std::u16string& text) {
    carried = text;
    W.EditSearch->OnDropText(text);  // dropped on our own search box
    return qtk::TDragResult::Dropped;
  };
  W.lvResultsMouseDown(tk::TMouseButton::Left, 10, 3);
  qtk::TQtDragSource::DragDetectHook = nullptr;
  EXPECT_EQ(carried, u"fire alarm");
  EXPECT_EQ(W.EditSearch->Text(), u"fire alarm");
  EXPECT_EQ(H.Label(), u"1 match");
}

TEST_F(ResultsList, DisplayOrderSwitch) {
  // Empty box: the default group in the new order.
  W.rbDisplayOrder2->Click();
  EXPECT_EQ(H.Caption(0), u"aa (test)");
  EXPECT_EQ(H.SubItem(0), u"ab");
  // One letter: its group in the new order.
  H.Type(u"s");
  W.rbDisplayOrder1->Click();
  EXPECT_EQ(H.Captions(), Texts{u"siren"});
  // Several letters whose first letter has no group in the new order.
  H.Type(u"f");
  H.Type(u"fire_");
  W.rbDisplayOrder2->Click();
  EXPECT_EQ(H.Rows(), 0);
  EXPECT_EQ(H.Columns(), 0);
}

TEST_F(ResultsList, DisplayOrderSwitchWithSeveralLetters) {
  H.Type(u"b");
  H.Type(u"bra");
  W.rbDisplayOrder2->Click();
  EXPECT_EQ(H.Rows(), 8);  // the "b" group of list B
  EXPECT_EQ(H.Caption(H.Selected()), u"brand_code");
}

TEST_F(ResultsList, DisplayOrderSwitchKeepsAnEmptyList) {
  H.Type(u"q");
  H.Type(u"qq");
  W.rbDisplayOrder2->Click();
  EXPECT_EQ(H.Rows(), 0);
}

TEST_F(ResultsList, DisplayOrderSwitchAfterSearchAndAfterOptionChange) {
  W.chkIgnoreAccents->Click();
  H.Search(u"zone");
  W.rbDisplayOrder2->Click();
  EXPECT_EQ(H.Label(), u"1 match");
  EXPECT_EQ(H.Captions(), Texts{u"zone"});
  W.chkCaseSensitive->Click();  // the list no longer counts as a search result
  W.rbDisplayOrder1->Click();
  EXPECT_EQ(H.Label(), u"");
  EXPECT_EQ(H.Captions(), Texts{u"zone"});  // the "z" group, then the jump to "zone"
}

TEST_F(ResultsList, HorizontalBarNeverShows) {
  EXPECT_TRUE(W.lvResults->HorizontalScrollBarHidden());
  TWindowHarness compact(TestEditionBilingualNotesCompact());
  EXPECT_TRUE(compact.W().lvResults->HorizontalScrollBarHidden());
}

}  // namespace
}  // namespace gv::test
