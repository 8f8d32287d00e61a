// Window messages that run inside a listing's or a search's message pauses:
// timer ticks, a second search, a listing inside a search.
#include <gtest/gtest.h>

#include "SearchHarness.h"

namespace gv::test {
namespace {

TEST(Reentrancy, TicksDuringTheSearchWalkLeaveTheSearchInCharge) {
  TSearchHarness h(TestEditionOneLanguageNotes());
  h.chkSearchInNotes.SetChecked(true);
  h.Type(u"ala");  // starts the jump timer
  int pauses = 0;
  h.Application.OnProcessMessages = [&] {
    // The user empties the box during the search: the first-letter timer
    // starts, and both timers fire while the search still runs.
    if (++pauses == 3) h.EditSearch.SetText(u"");
    h.Wait(500);
    EXPECT_TRUE(h.ListConsistent());
  };
  h.S().btnSearch1Click();
  h.Application.OnProcessMessages = nullptr;
  EXPECT_GT(pauses, 9);
  EXPECT_FALSE(h.timerFirstLetterSearch.Enabled());
  EXPECT_FALSE(h.timerListViewSearch.Enabled());
  // Two terms and one note hold "ala"; the default group was not listed over them.
  EXPECT_EQ(h.Captions(), (std::vector<std::u16string>{u"alarm", u"call point", u"fire alarm"}));
  EXPECT_EQ(h.Label(), u"3 matches");
  EXPECT_TRUE(h.ListConsistent());
}

TEST(Reentrancy, SecondSearchDuringASearchIsIgnored) {
  TSearchHarness h(TestEditionPlain());
  int nested = 0;
  h.Application.OnProcessMessages = [&] {
    if (nested++ > 0) return;
    h.EditSearch.SetText(u"zone");
    h.S().btnSearch1Click();  // pressed again while the first search runs
  };
  h.Search(u"alarm");
  h.Application.OnProcessMessages = nullptr;
  EXPECT_GT(nested, 0);
  // The search under way read its text before the pause, and finishes alone.
  EXPECT_EQ(h.Label(), u"8 matches");
  EXPECT_EQ(h.Rows(), 8);
  EXPECT_EQ(h.Host.EnableCalls, (std::vector<bool>{false, true}));
  EXPECT_TRUE(h.ListConsistent());
}

TEST(Reentrancy, BrowsingDuringASearchIsIgnored) {
  TSearchHarness h(TestEditionPlain());
  bool once = false;
  h.Application.OnProcessMessages = [&] {
    if (once) return;
    once = true;
    h.EditSearch.SetText(u"b");  // one letter lists its group, but not now
  };
  h.Type(u"alarm");
  h.S().btnSearch1Click();
  h.Application.OnProcessMessages = nullptr;
  EXPECT_TRUE(once);
  EXPECT_EQ(h.Rows(), 8);
  EXPECT_EQ(h.Label(), u"8 matches");
  EXPECT_TRUE(h.ListConsistent());
}

TEST(Reentrancy, ListingInsideASearchWithTicksInItsPauses) {
  TSearchHarness h(TestEditionAllEntries());
  h.Search(u"bell");
  h.Type(u"");
  h.Type(u"xyzzy");  // both timers run
  int pauses = 0;
  h.Application.OnProcessMessages = [&] {
    ++pauses;
    h.timerListViewSearch.Tick();
    h.timerFirstLetterSearch.SetEnabled(true);
    h.timerFirstLetterSearch.Tick();
    EXPECT_TRUE(h.ListConsistent());
  };
  h.S().btnSearch1Click();  // no match: all entries listed inside the search
  h.Application.OnProcessMessages = nullptr;
  EXPECT_GE(pauses, 4);  // the search's two and the listing's two
  EXPECT_EQ(h.Rows(), h.Store.iNumbOfEntries);
  EXPECT_EQ(h.Columns(), 2);
  EXPECT_EQ(h.Label(), u"No matches for \"xyzzy\"");
  EXPECT_TRUE(h.S().AllDataListed());
  EXPECT_FALSE(h.S().Busy());
  EXPECT_TRUE(h.Host.ControlsEnabled);
  EXPECT_TRUE(h.ListConsistent());
}

TEST(Reentrancy, TicksDuringShowAllDataPauses) {
  TSearchHarness h(TestEditionAllEntries());
  h.rbDisplayOrder2.SetChecked(true);
  h.Search(u"bell");  // a result with rows: all entries no longer count as listed
  ASSERT_FALSE(h.S().AllDataListed());
  h.Type(u"zo");
  int ticks = 0;
  h.Application.OnProcessMessages = [&] {
    if (ticks++ > 0) return;
    h.timerListViewSearch.Tick();
    h.timerFirstLetterSearch.SetEnabled(true);
    h.timerFirstLetterSearch.Tick();
  };
  h.S().FirstLetterSearch(true);  // lists all entries, with two pauses
  h.Application.OnProcessMessages = nullptr;
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(h.Rows(), h.Store.iNumbOfEntries);
  EXPECT_EQ(h.Caption(0), u"aa (test)");
  EXPECT_EQ(h.Columns(), 2);
  EXPECT_TRUE(h.ListConsistent());
}

TEST(Reentrancy, TickWhileTheTooManyMessageIsOpen) {
  TSearchHarness h(TestEditionAllEntries());
  h.Type(u"al");
  h.Type(u"alarm");
  h.Application.OnMessageBox = [&] {
    h.Wait(400);  // the box's own message loop delivers the due tick
    EXPECT_TRUE(h.ListConsistent());
  };
  h.S().btnSearch1Click();
  EXPECT_EQ(h.Application.Boxes.size(), 1u);
  EXPECT_FALSE(h.timerListViewSearch.Enabled());
  EXPECT_EQ(h.Rows(), 5);
  EXPECT_EQ(h.Label(), u"5 matches");
  EXPECT_TRUE(h.ListConsistent());
}

}  // namespace
}  // namespace gv::test
