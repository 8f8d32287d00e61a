// The listing's own decisions and wiring over fake controls: the column
// widths of each layout, the display-order switch, and the handlers it puts
// on the controls and takes off again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "SearchHarness.h"

namespace gv::test {
namespace {

using Texts = std::vector<std::u16string>;

// Clicks the display-order button that is not checked.
void SwitchOrder(TSearchHarness& h) {
  if (h.rbDisplayOrder1.Checked())
    h.rbDisplayOrder2.Click();
  else
    h.rbDisplayOrder1.Click();
}

TEST(Listing, ColumnWidthsFollowTheLayout) {
  struct TCase {
    const char* Name;
    const TEdition& (*Edition)();
    std::vector<int> Widths;
  };
  const TCase cases[] = {
      {"bilingual", &TestEditionPlain, {245, 255}},
      {"bilingual compact", &TestEditionBilingualNotesCompact, {245, 255}},
      {"one language", &TestEditionOneLanguageNotes, {490}},
      {"one language compact", &TestEditionOneLanguageCompact, {340}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSearchHarness h(c.Edition());
    ASSERT_GT(h.Rows(), 0);  // the start listing added its columns
    EXPECT_EQ(h.lvResults.Columns, c.Widths);
    EXPECT_EQ(h.S().ColumnWidth1(), c.Widths[0]);
    EXPECT_EQ(h.S().ColumnWidth2(), c.Widths.size() > 1 ? c.Widths[1] : 0);
  }
}

TEST(DisplayOrder, ListsByFirstLetterInTheNewOrder) {
  struct TCase {
    const char* Name;
    std::function<void(TSearchHarness&)> Before;
    int Rows;  // -1: any number
    std::u16string First, Selected;
  };
  const TCase cases[] = {
      {"empty box: the default group", [](TSearchHarness&) {}, -1, u"aa (test)", u"aa (test)"},
      {"one letter: its group",
       [](TSearchHarness& h) {
         h.rbDisplayOrder2.Click();
         h.Type(u"s");
       },
       1, u"siren", u"siren"},
      {"two letters: the group of the first, then the jump",
       [](TSearchHarness& h) {
         h.Type(u"b");
         h.Type(u"br");
       },
       8, u"", u"brand_code"},
      {"after an option change: browsed, not searched",
       [](TSearchHarness& h) {
         h.Search(u"alarm");
         h.chkCaseSensitive.Click();
       },
       -1, u"aa (test)", u"alarm, brand"},
      {"text but an empty list: stays empty",
       [](TSearchHarness& h) {
         h.rbDisplayOrder2.Click();
         h.Type(u"y");  // list B has no "y" group, list A has one
         h.Type(u"ya");
       },
       0, u"", u"(none)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSearchHarness h(TestEditionPlain());
    c.Before(h);
    SwitchOrder(h);
    if (c.Rows >= 0) {
      EXPECT_EQ(h.Rows(), c.Rows);
    }
    if (!c.First.empty()) {
      ASSERT_GT(h.Rows(), 0);
      EXPECT_EQ(h.Caption(0), c.First);
    }
    EXPECT_EQ(h.SelectedCaption(), c.Selected);
    EXPECT_EQ(h.Label(), u"");
    EXPECT_TRUE(h.ListConsistent());
  }
}

TEST(DisplayOrder, ASearchResultIsSearchedAgainWithTheColumnsExchanged) {
  TSearchHarness h(TestEditionPlain());
  // Each row as (language 1, language 2), in any order.
  const auto pairs = [&h](bool order1) {
    std::vector<std::pair<std::u16string, std::u16string>> all;
    for (int r = 0; r < h.Rows(); ++r)
      all.push_back(order1 ? std::make_pair(h.Caption(r), h.SubItem(r)) : std::make_pair(h.SubItem(r), h.Caption(r)));
    std::sort(all.begin(), all.end());
    return all;
  };
  h.Search(u"alarm");
  ASSERT_EQ(h.Label(), u"8 matches");
  const auto found = pairs(true);
  h.rbDisplayOrder2.Click();
  EXPECT_EQ(h.Label(), u"8 matches");
  EXPECT_EQ(pairs(false), found);
  EXPECT_EQ(h.Caption(0), u"alarm, brand");  // ordered by language 2 now
  EXPECT_EQ(h.Selected(), 0);
  EXPECT_TRUE(h.ListConsistent());
  // A search without rows is searched again too.
  h.Search(u"xyzzy");
  h.rbDisplayOrder1.Click();
  EXPECT_EQ(h.Label(), u"0 matches");
  EXPECT_EQ(h.Rows(), 0);
  EXPECT_EQ(h.Columns(), 2);
}

TEST(DisplayOrder, AllEntriesAreListedAnewInTheNewOrder) {
  TSearchHarness h(TestEditionAllEntries());
  ASSERT_TRUE(h.S().AllDataListed());
  ASSERT_NE(h.Caption(0), u"aa (test)");
  h.rbDisplayOrder2.Click();
  EXPECT_EQ(h.Rows(), h.Store.iNumbOfEntries);
  EXPECT_EQ(h.Caption(0), u"aa (test)");
  EXPECT_TRUE(h.S().AllDataListed());
  EXPECT_TRUE(h.ListConsistent());
}

// The notes box is read when a search starts; clicking it leaves the result
// counted as a search result.
TEST(Listing, NotesBoxClickKeepsTheCountLabel) {
  TSearchHarness h(TestEditionOneLanguageNotes());
  h.chkSearchInNotes.Click();
  h.Search(u"premises");
  ASSERT_EQ(h.Label(), u"1 match");
  h.chkSearchInNotes.Click();
  EXPECT_EQ(h.Label(), u"1 match");
}

TEST(Listing, TakesItsHandlersOffWhenItGoes) {
  TSearchHarness h(TestEditionPlain());
  h.Type(u"ab");
  h.Type(u" ");
  ASSERT_TRUE(h.timerListViewSearch.Enabled());
  ASSERT_TRUE(h.timerFirstLetterSearch.Enabled());
  h.EndListing();
  EXPECT_FALSE(h.timerListViewSearch.Enabled());
  EXPECT_FALSE(h.timerFirstLetterSearch.Enabled());
  EXPECT_FALSE(h.timerListViewSearch.OnTimer);
  EXPECT_FALSE(h.timerFirstLetterSearch.OnTimer);
  EXPECT_FALSE(h.EditSearch.OnChange);
  for (const fake::TCheckBox* box :
       {&h.chkWholeWordsOnly, &h.chkCaseSensitive, &h.chkIgnoreAccents, &h.chkSearchInLang1, &h.chkSearchInLang2})
    EXPECT_FALSE(box->OnClick);
  // Events after it reach nothing (under the sanitizers a dangling handler fails here).
  h.Type(u"b");
  h.chkCaseSensitive.Click();
  h.timerListViewSearch.Tick();
}

}  // namespace
}  // namespace gv::test
