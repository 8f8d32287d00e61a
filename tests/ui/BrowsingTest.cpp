// First-letter browsing and the list jump through the real widgets: the
// search box, the two window timers and the display-order switch. The rules
// themselves are tested over fake controls in the search tests.
#include <gtest/gtest.h>

#include "WindowHarness.h"
#include "tests/HostileTexts.h"

namespace gv::test {
namespace {

using Texts = std::vector<std::u16string>;

TEST(Browsing, OneCharacterListsItsGroupAtOnce) {
  TWindowHarness h(TestEditionPlain());
  h.Type(u"B");  // lower-cased
  EXPECT_EQ(h.Captions(), Texts{u"bell"});
  EXPECT_EQ(h.SubItem(0), u"bel");
  EXPECT_EQ(h.Selected(), 0);
  h.Type(u"f");
  EXPECT_EQ(h.Captions(),
            (Texts{u"false alarm.", u"fire alarm", u"fire-alarm panel", u"fire_alarm code", u"firealarm"}));
  EXPECT_EQ(h.Columns(), 2);
  EXPECT_EQ(h.W().lvResults->ColumnWidth(0), 245);
  EXPECT_EQ(h.W().lvResults->ColumnWidth(1), 255);
  EXPECT_TRUE(h.ListConsistent());
}

TEST(Browsing, TimersHaveTheirPausesAndRunTheirHandlers) {
  TWindowHarness h(TestEditionPlain());
  TfMain& w = h.W();
  EXPECT_EQ(w.timerFirstLetterSearch->Interval(), 500);
  EXPECT_EQ(w.timerListViewSearch->Interval(), 400);
  EXPECT_FALSE(AsQt(w.timerFirstLetterSearch).Running());
  EXPECT_FALSE(AsQt(w.timerListViewSearch).Running());
  h.Type(u"a");
  h.Type(u"ac");
  EXPECT_TRUE(AsQt(w.timerListViewSearch).Running());
  EXPECT_FALSE(AsQt(w.timerFirstLetterSearch).Running());
  EXPECT_EQ(h.Selected(), 0);  // nothing moves before the tick
  h.Type(u"acc");
  w.timerListViewSearch->Tick();
  EXPECT_FALSE(AsQt(w.timerListViewSearch).Running());
  EXPECT_EQ(h.Caption(h.Selected()), u"Access card");
  h.Type(u"");
  EXPECT_TRUE(AsQt(w.timerFirstLetterSearch).Running());
  EXPECT_FALSE(AsQt(w.timerListViewSearch).Running());
  h.Type(u"f");
  w.timerFirstLetterSearch->Tick();  // the text came back: nothing listed
  EXPECT_FALSE(AsQt(w.timerFirstLetterSearch).Running());
  EXPECT_EQ(h.Caption(0), u"false alarm.");
  h.Type(u"");
  w.timerFirstLetterSearch->Tick();
  EXPECT_EQ(h.Caption(0), u"ab");
  EXPECT_EQ(h.Rows(), 6);
}

TEST(Browsing, AllEntriesEdition) {
  TWindowHarness h(TestEditionAllEntries());
  const int all = h.W().Store.iNumbOfEntries;
  ASSERT_EQ(h.Rows(), all);
  h.Type(u"V");  // one character jumps at once
  EXPECT_EQ(h.Caption(h.Selected()), u"vault");
  EXPECT_EQ(h.Rows(), all);
  int pauses = 0;
  qtk::TScopedHook hook(h.Application.ProcessMessagesHook, [&pauses] { ++pauses; });
  h.Type(u"");
  h.W().timerFirstLetterSearch->Tick();
  EXPECT_EQ(h.Selected(), 0);
  EXPECT_EQ(pauses, 0);  // listed already: not listed again
  // After a display-order switch the entries are listed anew.
  AsQt(h.W().rbDisplayOrder2).Click();
  EXPECT_EQ(h.Caption(0), u"aa (test)");
  EXPECT_EQ(h.Rows(), all);
  EXPECT_GT(pauses, 0);
  EXPECT_TRUE(h.ListConsistent());
}

TEST(Browsing, TickDuringAListingsPauseLeavesTheListConsistent) {
  TWindowHarness h(TestEditionAllEntries());
  AsQt(h.W().rbDisplayOrder2).Click();
  h.Type(u"zo");
  int ticks = 0;
  {
    qtk::TScopedHook hook(h.Application.ProcessMessagesHook, [&] {
      if (ticks++ == 0) {
        h.W().timerListViewSearch->Tick();
        h.W().timerFirstLetterSearch->SetEnabled(true);
        h.W().timerFirstLetterSearch->Tick();
      }
    });
    AsQt(h.W().rbDisplayOrder1).Click();  // lists all entries again, with two pauses
  }
  EXPECT_GT(ticks, 0);
  EXPECT_EQ(h.Rows(), h.W().Store.iNumbOfEntries);
  EXPECT_EQ(h.Columns(), 2);
  EXPECT_TRUE(h.ListConsistent());
}

TEST(Browsing, HostileTextsNeverBreakTheList) {
  TWindowHarness h(TestEditionPlain());
  for (const std::u16string& text : HostileTexts()) {
    h.Type(text);
    h.W().timerListViewSearch->Tick();
    h.W().timerFirstLetterSearch->Tick();
    AsQt(h.W().btnSearch1).Click();
    EXPECT_TRUE(h.ListConsistent());
    EXPECT_LE(h.Rows(), h.W().Store.iNumbOfEntries);
  }
}

}  // namespace
}  // namespace gv::test
