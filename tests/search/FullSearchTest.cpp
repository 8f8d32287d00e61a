// The full search over fake controls: matching rules, limits, messages, the
// count label and the state a search leaves behind.
#include <gtest/gtest.h>

#include "SearchHarness.h"

namespace gv::test {
namespace {

using Texts = std::vector<std::u16string>;

std::string Utf8(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

class FullSearch : public ::testing::Test {
 protected:
  TSearchHarness H{TestEditionPlain()};
  void SetOptions(bool wholeWords, bool caseSensitive, bool ignoreAccents) {
    H.chkWholeWordsOnly.SetChecked(wholeWords);
    H.chkCaseSensitive.SetChecked(caseSensitive);
    H.chkIgnoreAccents.SetChecked(ignoreAccents);
  }
};

TEST_F(FullSearch, TooShortTextShowsTheMessageAndChangesNothing) {
  H.Type(u"f");
  const Texts before = H.Captions();
  for (const char16_t* text : {u"ab", u"  ab  ", u"\tab\r\n"}) {
    H.Search(text);
    ASSERT_FALSE(H.Application.Boxes.empty());
    EXPECT_EQ(H.Application.Boxes.back(), u"Search text must be at least 3 characters.");
    EXPECT_EQ(H.Application.BoxTitles.back(), u"Window caption");
  }
  EXPECT_EQ(H.Application.Boxes.size(), 3u);
  EXPECT_EQ(H.Captions(), before);
  EXPECT_EQ(H.Label(), u"");
  EXPECT_TRUE(H.Host.EnableCalls.empty());
  EXPECT_EQ(H.Application.Pauses, 0);
  H.Application.Boxes.clear();
  H.Search(u" bel ");
  EXPECT_TRUE(H.Application.Boxes.empty());
  EXPECT_EQ(H.Label(), u"1 match");
}

TEST_F(FullSearch, MatchingRules) {
  struct TCase {
    const char16_t* Text;
    bool WholeWords, CaseSensitive, IgnoreAccents;
    Texts Expected;
  };
  const TCase cases[] = {
      {u"alarm",
       false,
       false,
       false,
       {u"alarm, fire", u"detector (alarm)", u"false alarm.", u"fire alarm", u"fire-alarm panel", u"fire_alarm code",
        u"firealarm", u"hold-up alarm"}},
      {u"alarm",
       true,
       false,
       false,
       {u"alarm, fire", u"fire alarm", u"fire-alarm panel", u"fire_alarm code", u"hold-up alarm"}},
      {u"fire alarm", true, false, false, {u"fire alarm", u"fire-alarm panel", u"fire_alarm code"}},
      {u"fire-alarm", true, false, false, {}},
      {u"alarm,", true, false, false, {}},
      {u"CCTV", false, true, false, {u"CCTV camera"}},
      {u"CCTV", false, false, false, {u"CCTV camera", u"cctv monitor"}},
      {u"École", false, false, true, {u"École lock"}},
      {u"ecole", false, false, true, {u"École lock"}},
      {u"ECOLE", false, false, true, {u"École lock"}},
      {u"ecole", false, false, false, {}},
      {u"École", false, true, true, {u"École lock"}},
      {u"écol", false, true, true, {}},
      {u"écr", false, true, true, {u"écran"}},
      {u"ÉCRAN", false, false, false, {u"écran"}},  // full lower-casing, not A to Z only
      {u"coordinat", false, false, true, {u"coördination"}},
      // Capitals the folding leaves alone: lower-cased first, then folded.
      {u"COÖRDINAT", false, false, true, {u"coördination"}},
      {u"NAÏEVE", false, false, true, {u"naïve user"}},
      {u"NAÏEVE", false, true, true, {}},
      {u"aether", false, false, true, {u"æther link"}},
      {u"oeil", false, false, true, {u"œil-de-bœuf window"}},
      {u"zone", false, false, false, {u"zone"}},  // both languages match: one row
      {u"alarm  brand", false, false, false, {u"fire alarm", u"firealarm"}},
      {u"alarm brand", false, false, false, {}},
  };
  for (const TCase& c : cases) {
    SetOptions(c.WholeWords, c.CaseSensitive, c.IgnoreAccents);
    H.Search(c.Text);
    EXPECT_EQ(H.Captions(), c.Expected) << Utf8(c.Text) << " " << c.WholeWords << c.CaseSensitive << c.IgnoreAccents;
    EXPECT_EQ(H.Columns(), 2);
    EXPECT_TRUE(H.ListConsistent());
  }
}

TEST(FullSearchAccents, AccentedCapitalIsLowerCasedBeforeItIsFolded) {
  TSearchHarness h(TestEditionOneLanguageCompact());
  ASSERT_TRUE(h.chkIgnoreAccents.Checked());
  h.Search(u"GEÏNTEGREERD");
  EXPECT_EQ(h.Captions(), (Texts{u"geïntegreerd systeem", u"geïntegreerde beveiliging"}));
  EXPECT_EQ(h.Label(), u"2 matches");
  h.Search(u"geintegreerd");
  EXPECT_EQ(h.Rows(), 2);
  EXPECT_EQ(h.Columns(), 1);
  EXPECT_FALSE(h.lvResults.Rows[0].HasSubItem);
}

TEST_F(FullSearch, CountLabelSelectionAndColumns) {
  SetOptions(false, false, false);
  H.Search(u"alarm");
  EXPECT_EQ(H.Label(), u"8 matches");
  EXPECT_EQ(H.Selected(), 0);
  EXPECT_FALSE(H.S().AllDataListed());
  EXPECT_EQ(H.lvResults.Columns, (std::vector<int>{245, 255}));
  EXPECT_FALSE(H.lvResults.ColumnHeaders);
  EXPECT_EQ(H.SubItem(0), u"alarm, brand");
  H.Search(u"vault");
  EXPECT_EQ(H.Label(), u"1 match");
  EXPECT_EQ(H.SubItem(0), u"kluis");
  H.Search(u"xyzzy");
  EXPECT_EQ(H.Label(), u"0 matches");
  EXPECT_EQ(H.Rows(), 0);
  EXPECT_EQ(H.Columns(), 2);
  EXPECT_EQ(H.Selected(), -1);
  EXPECT_TRUE(H.Application.Boxes.empty());
  // Spaces around the text and its case do not matter.
  H.Search(u"  ALARM ");
  EXPECT_EQ(H.Label(), u"8 matches");
}

TEST_F(FullSearch, SearchLocksTheWindowAndGivesTheFocusBack) {
  std::vector<std::pair<bool, tk::TCursor>> atPauses;
  H.Application.OnProcessMessages = [&] { atPauses.push_back({H.Host.ControlsEnabled, H.Application.Cursor()}); };
  const int focus = H.Host.FocusCalls;
  H.Search(u"alarm");
  ASSERT_FALSE(atPauses.empty());
  EXPECT_EQ(atPauses.front(), std::make_pair(false, tk::TCursor::Hourglass));
  EXPECT_EQ(atPauses.back(), std::make_pair(false, tk::TCursor::Default));
  EXPECT_EQ(H.Host.EnableCalls, (std::vector<bool>{false, true}));
  EXPECT_EQ(H.Application.Cursor(), tk::TCursor::Default);
  EXPECT_GT(H.Host.FocusCalls, focus);
  EXPECT_EQ(H.lvResults.UpdateDepth, 0);
  EXPECT_EQ(H.Host.NotesCleared, 0);  // no notes to search in this edition
}

TEST_F(FullSearch, LanguageChoiceUnderEitherOrder) {
  SetOptions(false, false, false);
  H.chkSearchInLang2.Click();  // language 1 only
  H.Search(u"brand");
  EXPECT_EQ(H.Label(), u"0 matches");
  H.rbDisplayOrder2.SetChecked(true);  // language 1 is column 2 now, and still the only one searched
  H.Search(u"brand");
  EXPECT_EQ(H.Label(), u"0 matches");
  H.Search(u"fire");
  EXPECT_EQ(H.Captions(),
            (Texts{u"alarm, brand", u"brand_code", u"brandalarm", u"brandmeldcentrale", u"brandmeldinstallatie"}));
  EXPECT_EQ(H.SubItem(0), u"alarm, fire");
  EXPECT_TRUE(H.ListConsistent());
  H.chkSearchInLang2.Click();
  H.chkSearchInLang1.Click();  // language 2 only
  H.Search(u"fire");
  EXPECT_EQ(H.Rows(), 0);
  H.Search(u"brand");
  EXPECT_EQ(H.Rows(), 5);
  // The same search twice gives the same rows.
  const Texts first = H.Captions();
  H.S().btnSearch1Click();
  EXPECT_EQ(H.Captions(), first);
}

TEST_F(FullSearch, LanguageBoxesAreNeverBothUnticked) {
  H.chkSearchInLang1.Click();
  EXPECT_FALSE(H.chkSearchInLang1.Checked());
  EXPECT_TRUE(H.chkSearchInLang2.Checked());
  H.chkSearchInLang2.Click();
  EXPECT_FALSE(H.chkSearchInLang2.Checked());
  EXPECT_TRUE(H.chkSearchInLang1.Checked());
  H.chkSearchInLang1.Click();
  EXPECT_TRUE(H.chkSearchInLang2.Checked());
  EXPECT_FALSE(H.chkSearchInLang1.Checked());
}

TEST_F(FullSearch, OptionClicksEmptyTheCountLabelOnly) {
  for (fake::TCheckBox* box :
       {&H.chkWholeWordsOnly, &H.chkCaseSensitive, &H.chkIgnoreAccents, &H.chkSearchInLang1, &H.chkSearchInLang2}) {
    H.Search(u"alarm");
    ASSERT_FALSE(H.Label().empty());
    const Texts rows = H.Captions();
    box->Click();
    EXPECT_EQ(H.Label(), u"");
    EXPECT_EQ(H.Captions(), rows);  // not searched again until asked
    box->Click();
  }
}

TEST_F(FullSearch, DroppedTextIsCutAndSearched) {
  std::u16string dropped = u"  fire alarm";
  dropped.resize(100, u'x');
  H.S().DropTextTarget1Drop(dropped);
  EXPECT_EQ(H.EditSearch.Text(), dropped.substr(0, 40));
  EXPECT_EQ(H.Label(), u"0 matches");
  H.S().DropTextTarget1Drop(u"fire alarm");
  EXPECT_EQ(H.Captions(), Texts{u"fire alarm"});
  EXPECT_EQ(H.Label(), u"1 match");
  H.S().DropTextTarget1Drop(std::u16string(1 << 20, u'a'));  // a megabyte of text
  EXPECT_EQ(H.EditSearch.Text().size(), 40u);
  EXPECT_TRUE(H.ListConsistent());
}

TEST(FullSearchLimits, ExactlyMaxResultsShowsTheMessageAndEveryRow) {
  TSearchHarness h(TestEditionAllEntries());
  ASSERT_EQ(h.Edition.Settings.MaxResults, 5);
  h.Search(u"brand");  // five pairs hold it, no more
  ASSERT_EQ(h.Application.Boxes.size(), 1u);
  EXPECT_EQ(h.Application.Boxes[0], u"Too many matches. Only displaying the first 5. ");
  EXPECT_EQ(h.Application.BoxTitles[0], u"Window caption");
  EXPECT_EQ(h.Application.CursorsAtBoxes[0], tk::TCursor::Default);
  EXPECT_EQ(h.Captions(),
            (Texts{u"alarm, fire", u"fire alarm", u"fire-alarm panel", u"fire_alarm code", u"firealarm"}));
  EXPECT_EQ(h.Label(), u"5 matches");
  EXPECT_TRUE(h.ListConsistent());
}

TEST(FullSearchLimits, MoreThanMaxResultsStopsTheWalk) {
  TSearchHarness h(TestEditionAllEntries());
  h.Search(u"alarm");
  ASSERT_EQ(h.Application.Boxes.size(), 1u);
  EXPECT_EQ(h.Application.Boxes[0], u"Too many matches. Only displaying the first 5. ");
  EXPECT_EQ(h.Rows(), 5);
  EXPECT_EQ(h.Label(), u"5 matches");
  EXPECT_EQ(h.Selected(), 0);
  EXPECT_TRUE(h.ListConsistent());
}

TEST(FullSearchLimits, FewerThanMaxResultsShowNoMessage) {
  TSearchHarness h(TestEditionAllEntries());
  h.Search(u"detector");
  EXPECT_EQ(h.Label(), u"3 matches");
  EXPECT_TRUE(h.Application.Boxes.empty());
}

TEST(FullSearchLimits, NoMatchInAnAllEntriesEditionListsEverything) {
  TSearchHarness h(TestEditionAllEntries());
  h.Search(u"bell");
  ASSERT_FALSE(h.S().AllDataListed());
  h.Search(u"  xyzzy ");
  EXPECT_EQ(h.Rows(), h.Store.iNumbOfEntries);
  EXPECT_EQ(h.Label(), u"No matches for \"xyzzy\"");
  EXPECT_TRUE(h.S().AllDataListed());
  EXPECT_TRUE(h.Host.ControlsEnabled);
  EXPECT_EQ(h.Application.Cursor(), tk::TCursor::Default);
  EXPECT_TRUE(h.ListConsistent());
}

TEST(FullSearchNotes, NotesAreSearchedOnlyWhenTicked) {
  TSearchHarness h(TestEditionOneLanguageNotes());
  ASSERT_FALSE(h.chkSearchInNotes.Checked());
  h.Search(u"premises");
  EXPECT_EQ(h.Label(), u"0 matches");
  EXPECT_EQ(h.Host.NotesCleared, 1);  // the notes text is emptied even so
  h.chkSearchInNotes.SetChecked(true);
  h.Search(u"premises");
  EXPECT_EQ(h.Captions(), Texts{u"zone"});
  // A note that is not offered is never searched, whatever the box says.
  TEdition e = TestEditionOneLanguageNotes();
  e.Settings.SearchInNotesAvailable = 0;
  TSearchHarness off(e);
  off.chkSearchInNotes.SetChecked(true);
  bool progressShown = false;
  off.Application.OnProcessMessages = [&] { progressShown |= off.progressSearch.Visible(); };
  off.Search(u"premises");
  EXPECT_EQ(off.Label(), u"0 matches");
  EXPECT_TRUE(progressShown);  // the bar follows the box, not the offer
  EXPECT_EQ(off.Host.NotesCleared, 0);
}

TEST(FullSearchNotes, ProgressBarDuringANotesSearch) {
  TSearchHarness h(TestEditionOneLanguageNotes());
  h.chkSearchInNotes.SetChecked(true);
  std::vector<int> positions;
  bool themesOffMeanwhile = true;
  h.Application.OnProcessMessages = [&] {
    if (!h.progressSearch.Visible()) return;
    positions.push_back(h.progressSearch.Position());
    themesOffMeanwhile &= !h.Host.ThemesOn;
  };
  h.Search(u"alarm");
  // Nine entries: a step of 9 / 100 rounds to 0, so the bar moves at every entry.
  EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(themesOffMeanwhile);
  EXPECT_FALSE(h.progressSearch.Visible());
  EXPECT_TRUE(h.Host.ThemesOn);
  EXPECT_EQ(h.progressSearch.Background, (tk::TColor{211, 211, 211}));
  EXPECT_EQ(h.progressSearch.Bar, (tk::TColor{210, 105, 30}));
  // A second search starts the bar from 0 again.
  positions.clear();
  h.Search(u"zone");
  EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Without the notes box there is no bar.
  positions.clear();
  h.chkSearchInNotes.SetChecked(false);
  h.Search(u"alarm");
  EXPECT_TRUE(positions.empty());
}

}  // namespace
}  // namespace gv::test
