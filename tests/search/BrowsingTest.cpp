// First-letter browsing and the list jump over fake controls: the typing, the
// two pauses and what each listing leaves in the list.
#include <gtest/gtest.h>

#include "SearchHarness.h"
#include "tests/HostileTexts.h"

namespace gv::test {
namespace {

using Texts = std::vector<std::u16string>;

TEST(Browsing, StartListsTheDefaultGroup) {
  TSearchHarness h(TestEditionPlain());
  EXPECT_EQ(h.Captions(),
            (Texts{u"ab", u"abc door", u"Access card", u"access control", u"æther link", u"alarm, fire"}));
  EXPECT_EQ(h.SubItem(0), u"aa (test)");
  EXPECT_EQ(h.Selected(), 0);
  EXPECT_EQ(h.Label(), u"");
  EXPECT_EQ(h.lvResults.Columns, (std::vector<int>{245, 255}));
  EXPECT_FALSE(h.lvResults.ColumnHeaders);
  EXPECT_TRUE(h.lvResults.RowSelect);
  EXPECT_TRUE(h.lvResults.SortingOff);
  EXPECT_TRUE(h.ListConsistent());
  // Every listing resets the notes panel.
  h.Host.NoteTexts.clear();
  h.Type(u"b");
  ASSERT_EQ(h.Host.NoteTexts.size(), 1u);
  EXPECT_EQ(h.Host.NoteTexts[0], std::make_pair(std::u16string(), std::u16string()));
  h.Search(u"alarm");
  ASSERT_EQ(h.Host.NoteTexts.size(), 2u);
  EXPECT_EQ(h.Host.NoteTexts[1], std::make_pair(std::u16string(), std::u16string()));
}

TEST(Browsing, OneCharacterListsItsGroupAtOnce) {
  TSearchHarness h(TestEditionPlain());
  h.Search(u"alarm");
  ASSERT_FALSE(h.Label().empty());
  h.Type(u"B");  // lower-cased
  EXPECT_EQ(h.Captions(), Texts{u"bell"});
  EXPECT_EQ(h.SubItem(0), u"bel");
  EXPECT_EQ(h.Selected(), 0);
  EXPECT_EQ(h.Label(), u"");
  h.Type(u"");
  h.Type(u" z\t");  // one character once trimmed
  EXPECT_EQ(h.Captions(), Texts{u"zone"});
  h.Type(u"f");
  EXPECT_EQ(h.Captions(),
            (Texts{u"false alarm.", u"fire alarm", u"fire-alarm panel", u"fire_alarm code", u"firealarm"}));
  EXPECT_EQ(h.Columns(), 2);
  EXPECT_TRUE(h.ListConsistent());
}

TEST(Browsing, OneLanguageListsOneColumn) {
  TSearchHarness h(TestEditionOneLanguageNotes());
  h.Type(u"d");
  EXPECT_EQ(h.Captions(), Texts{u"detector (heat)"});
  EXPECT_FALSE(h.lvResults.Rows[0].HasSubItem);
  EXPECT_EQ(h.lvResults.Columns, std::vector<int>{490});
}

TEST(Browsing, AccentedLetters) {
  TSearchHarness h(TestEditionPlain());
  ASSERT_TRUE(h.chkIgnoreAccents.Checked());
  h.Type(u"é");
  EXPECT_EQ(h.Captions(), (Texts{u"École lock", u"écran", u"Entry delay"}));
  h.Type(u"É");
  EXPECT_EQ(h.Rows(), 3);
  // A jump key keeps the capital E that folding gives (it is lower-cased
  // first), so nothing matches and the selection stays where it was.
  h.lvResults.SetItemIndex(1);
  h.Type(u"Éc");
  h.timerListViewSearch.Tick();
  EXPECT_EQ(h.Selected(), 1);
  h.Type(u"éc");
  h.timerListViewSearch.Tick();
  EXPECT_EQ(h.Selected(), 0);
  h.lvResults.SetItemIndex(2);
  h.Type(u"Éc ");
  h.timerListViewSearch.Tick();
  EXPECT_EQ(h.Selected(), 2);
  // Without folding the jump compares the accents as they stand.
  h.chkIgnoreAccents.Click();
  h.Type(u"e");
  h.lvResults.SetItemIndex(2);
  h.Type(u"ecr");
  h.timerListViewSearch.Tick();
  EXPECT_EQ(h.SelectedCaption(), u"Entry delay");  // "écran" does not begin with "ecr"
  h.Type(u"é");
  EXPECT_EQ(h.Rows(), 0);
  EXPECT_EQ(h.Columns(), 0);
}

TEST(Browsing, LettersWithoutAGroupEmptyTheList) {
  TSearchHarness h(TestEditionPlain());
  for (const char16_t* text : {u"q", u"4", u"(", u"\u00DF"}) {
    h.Search(u"alarm");
    h.Type(text);
    EXPECT_EQ(h.Rows(), 0) << static_cast<int>(text[0]);
    EXPECT_EQ(h.Columns(), 0);
    EXPECT_EQ(h.Label(), u"");
    EXPECT_TRUE(h.ListConsistent());
  }
  h.rbDisplayOrder2.SetChecked(true);
  h.Type(u"y");  // list B has no "y" group
  EXPECT_EQ(h.Rows(), 0);
  h.Type(u"z");
  EXPECT_EQ(h.Captions(), Texts{u"zone"});
}

TEST(Browsing, SecondOrderBrowsesListB) {
  TSearchHarness h(TestEditionPlain());
  h.rbDisplayOrder2.SetChecked(true);
  h.Type(u"b");
  EXPECT_EQ(h.Rows(), 8);
  EXPECT_EQ(h.Caption(0), u"bediendeel");
  EXPECT_EQ(h.SubItem(0), u"keypad");
  EXPECT_TRUE(h.ListConsistent());
}

TEST(Browsing, JumpWaitsForItsPauseAndUsesTheTextOfThatMoment) {
  TSearchHarness h(TestEditionPlain());
  h.Type(u"a");
  ASSERT_EQ(h.Rows(), 6);
  h.Type(u"ac");
  EXPECT_TRUE(h.timerListViewSearch.Enabled());
  h.Wait(300);
  EXPECT_EQ(h.Selected(), 0);  // nothing moves before the pause is over
  h.Type(u"acc");
  EXPECT_EQ(h.timerListViewSearch.Starts, 1);  // the running timer is not started again ...
  h.Wait(99);
  EXPECT_EQ(h.Selected(), 0);
  h.Wait(1);  // ... so it fires 400 ms after the first key, with the text of now
  EXPECT_FALSE(h.timerListViewSearch.Enabled());
  EXPECT_EQ(h.SelectedCaption(), u"Access card");
  EXPECT_EQ(h.lvResults.ScrolledTo, 2);
  EXPECT_TRUE(h.lvResults.ScrolledPartly);
  EXPECT_EQ(h.Rows(), 6);
  // Text emptied meanwhile: every caption begins with the empty text.
  h.Type(u"acce");
  h.Type(u"");
  h.timerListViewSearch.Tick();
  EXPECT_EQ(h.Selected(), 0);
}

TEST(Browsing, JumpComparesTheCaptionOnlyAndIgnoresTheCaseOfAToZ) {
  TSearchHarness h(TestEditionPlain());
  h.Type(u"c");
  h.Type(u"CCTV M");
  h.timerListViewSearch.Tick();
  EXPECT_EQ(h.SelectedCaption(), u"cctv monitor");
  h.Type(u"cctv-");  // only in column 2
  h.timerListViewSearch.Tick();
  EXPECT_EQ(h.SelectedCaption(), u"cctv monitor");
}

TEST(Browsing, EmptiedBoxReturnsToTheDefaultGroupAfterItsPause) {
  TSearchHarness h(TestEditionPlain());
  h.Type(u"f");
  h.lvResults.SetItemIndex(3);
  h.Type(u" ");  // a lone space counts as empty
  EXPECT_TRUE(h.timerFirstLetterSearch.Enabled());
  h.Wait(300);
  h.Type(u"");
  EXPECT_EQ(h.timerFirstLetterSearch.Starts, 1);  // not started again
  h.Wait(199);
  EXPECT_EQ(h.Rows(), 5);
  h.Wait(1);
  EXPECT_FALSE(h.timerFirstLetterSearch.Enabled());
  EXPECT_EQ(h.Caption(0), u"ab");
  EXPECT_EQ(h.Rows(), 6);
  EXPECT_EQ(h.Selected(), 0);
  EXPECT_TRUE(h.ListConsistent());
}

TEST(Browsing, FirstLetterPauseIsLongerThanTheJumpPause) {
  TSearchHarness h(TestEditionPlain());
  h.Type(u"f");
  h.Type(u"");
  h.Type(u"fi");  // both timers now run, from the same moment
  EXPECT_TRUE(h.timerFirstLetterSearch.Enabled());
  EXPECT_TRUE(h.timerListViewSearch.Enabled());
  h.WaitSteps(400);
  EXPECT_FALSE(h.timerListViewSearch.Enabled());
  EXPECT_TRUE(h.timerFirstLetterSearch.Enabled());
  EXPECT_EQ(h.SelectedCaption(), u"fire alarm");
  h.WaitSteps(100);
  // The text came back: the first-letter timer stops and changes nothing.
  EXPECT_FALSE(h.timerFirstLetterSearch.Enabled());
  EXPECT_EQ(h.Caption(0), u"false alarm.");
  EXPECT_EQ(h.SelectedCaption(), u"fire alarm");
}

TEST(Browsing, TypingAfterAFullSearch) {
  TSearchHarness h(TestEditionPlain());
  h.chkIgnoreAccents.Click();
  h.Search(u"alarm");
  ASSERT_EQ(h.Label(), u"8 matches");
  h.Type(u"alarm f");  // more characters: a jump within the search rows
  EXPECT_EQ(h.Label(), u"");
  h.timerListViewSearch.Tick();
  EXPECT_EQ(h.Rows(), 8);
  EXPECT_EQ(h.SelectedCaption(), u"alarm, fire");
  h.Type(u"fire_");
  h.timerListViewSearch.Tick();
  EXPECT_EQ(h.SelectedCaption(), u"fire_alarm code");
  EXPECT_EQ(h.Rows(), 8);
  h.Type(u"h");  // one character: its group replaces the rows
  EXPECT_EQ(h.Captions(), Texts{u"hold-up alarm"});
}

TEST(Browsing, AllEntriesEditionOnlyMovesTheSelection) {
  TSearchHarness h(TestEditionAllEntries());
  const int all = h.Store.iNumbOfEntries;
  ASSERT_EQ(h.Rows(), all);
  ASSERT_TRUE(h.S().AllDataListed());
  h.Type(u"V");  // one character jumps at once
  EXPECT_EQ(h.SelectedCaption(), u"vault");
  EXPECT_EQ(h.Rows(), all);
  h.Type(u"wi");
  h.Wait(400);
  EXPECT_EQ(h.SelectedCaption(), u"window contact");
  const int pauses = h.Application.Pauses;
  h.Type(u"");
  h.Wait(500);
  EXPECT_EQ(h.Selected(), 0);
  EXPECT_EQ(h.lvResults.ScrolledTo, 0);
  EXPECT_FALSE(h.lvResults.ScrolledPartly);  // wholly into view
  EXPECT_EQ(h.Application.Pauses, pauses);   // listed already: not listed again
  EXPECT_EQ(h.Rows(), all);
}

TEST(Browsing, AllEntriesListedAgainAfterASearchWithRows) {
  TSearchHarness h(TestEditionAllEntries());
  h.Search(u"bell");
  ASSERT_EQ(h.Captions(), Texts{u"bell"});
  EXPECT_FALSE(h.S().AllDataListed());
  h.Type(u"");
  h.Wait(500);
  EXPECT_EQ(h.Rows(), h.Store.iNumbOfEntries);
  EXPECT_EQ(h.Selected(), 0);
  EXPECT_TRUE(h.S().AllDataListed());
  EXPECT_TRUE(h.ListConsistent());
}

TEST(Browsing, AllEntriesEmptyListIsLeftAlone) {
  TSearchHarness h(TestEditionAllEntries());
  h.lvResults.ClearRows();
  h.Type(u"x");
  h.Type(u"");
  h.Wait(500);
  EXPECT_EQ(h.Rows(), 0);
}

TEST(Browsing, ShowAllDataLocksTheWindowMeanwhile) {
  TSearchHarness h(TestEditionAllEntries());
  std::vector<std::pair<bool, tk::TCursor>> atPauses;
  h.Application.OnProcessMessages = [&] { atPauses.push_back({h.Host.ControlsEnabled, h.Application.Cursor()}); };
  h.S().ShowAllData();
  ASSERT_EQ(atPauses.size(), 2u);
  EXPECT_EQ(atPauses[0], std::make_pair(false, tk::TCursor::Hourglass));
  EXPECT_EQ(atPauses[1], std::make_pair(false, tk::TCursor::Default));
  EXPECT_TRUE(h.Host.ControlsEnabled);
  EXPECT_EQ(h.Application.Cursor(), tk::TCursor::Default);
  EXPECT_EQ(h.lvResults.UpdateDepth, 0);
  EXPECT_GT(h.Host.FocusCalls, 0);
}

TEST(Browsing, GetFirstLetterIndexPos) {
  TSearchHarness h(TestEditionPlain());
  const TResultsListing& s = h.S();
  EXPECT_EQ(s.GetFirstLetterIndexPos(u"a", h.Store.iNumbOfFLA), 0);
  EXPECT_EQ(s.GetFirstLetterIndexPos(u"b", h.Store.iNumbOfFLA), 6);
  EXPECT_EQ(s.GetFirstLetterIndexPos(u"B", h.Store.iNumbOfFLA), -1);  // case-sensitive
  EXPECT_EQ(s.GetFirstLetterIndexPos(u"q", h.Store.iNumbOfFLA), -1);
  EXPECT_EQ(s.GetFirstLetterIndexPos(u"b", 1), -1);  // only the first records are looked at
  EXPECT_EQ(s.GetFirstLetterIndexPos(u"a", 0), -1);
}

TEST(Browsing, EmptyDefaultLetterLeavesAnEmptyList) {
  TEdition e = TestEditionPlain();
  e.Settings.DefaultFirstLetter = u"";
  TSearchHarness h(e);
  EXPECT_EQ(h.Rows(), 0);
  EXPECT_EQ(h.Columns(), 0);
  h.Type(u"b");
  EXPECT_EQ(h.Captions(), Texts{u"bell"});
}

TEST(Browsing, HostileTextsNeverBreakTheList) {
  TSearchHarness h(TestEditionPlain());
  for (const std::u16string& text : HostileTexts()) {
    h.Type(text);
    h.timerListViewSearch.Tick();
    h.timerFirstLetterSearch.Tick();
    h.S().btnSearch1Click();
    EXPECT_TRUE(h.ListConsistent());
    EXPECT_LE(h.Rows(), h.Store.iNumbOfEntries);
  }
}

}  // namespace
}  // namespace gv::test
