// The full search with its options, messages and count label.
#include <gtest/gtest.h>

#include "WindowHarness.h"

namespace gv::test {
namespace {

using Texts = std::vector<std::u16string>;

class FullSearch : public ::testing::Test {
 protected:
  TWindowHarness H{TestEditionPlain()};
  TfMain& W = H.W();
  void SetOptions(bool wholeWords, bool caseSensitive, bool ignoreAccents) {
    W.chkWholeWordsOnly->SetChecked(wholeWords);
    W.chkCaseSensitive->SetChecked(caseSensitive);
    W.chkIgnoreAccents->SetChecked(ignoreAccents);
  }
};

TEST_F(FullSearch, TooShortTextShowsTheMessageAndChangesNothing) {
  H.Type(u"f");
  const Texts before = H.Captions();
  for (const char16_t* text : {u"ab", u"  ab  ", u"\tab\r\n"}) {
    H.Search(text);
    ASSERT_FALSE(H.Boxes.empty());
    EXPECT_EQ(H.Boxes.back(), u"Search text must be at least 3 characters.");
    EXPECT_EQ(H.BoxTitles.back(), W.fMain->Caption());
  }
  EXPECT_EQ(H.Boxes.size(), 3u);
  H.Boxes.clear();
  H.Search(u" bel ");
  EXPECT_TRUE(H.Boxes.empty());
  EXPECT_EQ(H.Label(), u"1 match");
}

TEST_F(FullSearch, MatchingRules) {
  struct TCase {
    const char16_t* Text;
    bool WholeWords, CaseSensitive, IgnoreAccents;
    Texts Expected;
  };
  const TCase cases[] = {
      {u"alarm", false, false, false,
       {u"alarm, fire", u"detector (alarm)", u"false alarm.", u"fire alarm", u"fire-alarm panel", u"fire_alarm code",
        u"firealarm", u"hold-up alarm"}},
      {u"alarm", true, false, false,
       {u"alarm, fire", u"fire alarm", u"fire-alarm panel", u"fire_alarm code", u"hold-up alarm"}},
      {u"fire-alarm", true, false, false, {}},
      {u"alarm,", true, false, false, {}},
      {u"CCTV", false, true, false, {u"CCTV camera"}},
      {u"CCTV", false, false, false, {u"CCTV camera", u"cctv monitor"}},
      {u"École", false, false, true, {u"École lock"}},
      {u"ecole", false, false, true, {u"École lock"}},
      {u"ecole", false, false, false, {}},
      {u"École", false, true, true, {u"École lock"}},
      {u"écol", false, true, true, {}},
      {u"écr", false, true, true, {u"écran"}},
      {u"coordinat", false, false, true, {u"coördination"}},
      {u"aether", false, false, true, {u"æther link"}},
      {u"zone", false, false, false, {u"zone"}},  // both languages match: one row
      {u"alarm  brand", false, false, false, {u"fire alarm", u"firealarm"}},
      {u"alarm brand", false, false, false, {}},
  };
  for (const TCase& c : cases) {
    SetOptions(c.WholeWords, c.CaseSensitive, c.IgnoreAccents);
    H.Search(c.Text);
    EXPECT_EQ(H.Captions(), c.Expected) << std::string(c.Text, c.Text + std::char_traits<char16_t>::length(c.Text));
    EXPECT_EQ(H.Columns(), 2);
    EXPECT_TRUE(H.ListConsistent());
  }
}

TEST_F(FullSearch, CountLabelAndSelection) {
  SetOptions(false, false, false);
  H.Search(u"alarm");
  EXPECT_EQ(H.Label(), u"8 matches");
  EXPECT_EQ(H.Selected(), 0);
  EXPECT_FALSE(H.S().AllDataListed);
  H.Search(u"vault");
  EXPECT_EQ(H.Label(), u"1 match");
  H.Search(u"xyzzy");
  EXPECT_EQ(H.Label(), u"0 matches");
  EXPECT_EQ(H.Rows(), 0);
  EXPECT_EQ(H.Columns(), 2);
  EXPECT_EQ(H.Selected(), -1);
}

TEST_F(FullSearch, LanguageChoiceAndDisplayOrder) {
  SetOptions(false, false, false);
  W.chkSearchInLang2->Click();  // language 1 only
  H.Search(u"brand");
  EXPECT_EQ(H.Label(), u"0 matches");
  W.rbDisplayOrder2->Click();  // a search with no rows is searched again in the other order
  EXPECT_EQ(H.Label(), u"0 matches");
  W.chkSearchInLang2->Click();
  EXPECT_EQ(H.Label(), u"");  // an option change ends the search result
  H.Search(u"brand");
  EXPECT_EQ(H.Captions(), (Texts{u"alarm, brand", u"brand_code", u"brandalarm", u"brandmeldcentrale",
                                 u"brandmeldinstallatie"}));
  EXPECT_EQ(H.SubItem(0), u"alarm, fire");
  // Switching back searches again, ordered by language 1.
  W.rbDisplayOrder1->Click();
  EXPECT_EQ(H.Captions(), (Texts{u"alarm, fire", u"fire alarm", u"fire-alarm panel", u"fire_alarm code",
                                 u"firealarm"}));
  // The same search twice gives the same rows.
  const Texts first = H.Captions();
  W.btnSearch1->Click();
  EXPECT_EQ(H.Captions(), first);
}

TEST_F(FullSearch, LanguageBoxesAreNeverBothUnticked) {
  W.chkSearchInLang1->Click();
  EXPECT_FALSE(W.chkSearchInLang1->Checked());
  W.chkSearchInLang2->Click();
  EXPECT_FALSE(W.chkSearchInLang2->Checked());
  EXPECT_TRUE(W.chkSearchInLang1->Checked());
  W.chkSearchInLang1->Click();
  EXPECT_TRUE(W.chkSearchInLang2->Checked());
  EXPECT_FALSE(W.chkSearchInLang1->Checked());
}

TEST_F(FullSearch, OptionClicksEmptyTheCountLabel) {
  for (qtk::TQtCheckBox* box : {W.chkWholeWordsOnly.get(), W.chkCaseSensitive.get(), W.chkIgnoreAccents.get(),
                                W.chkSearchInLang1.get()}) {
    H.Search(u"alarm");
    ASSERT_FALSE(H.Label().empty());
    box->Click();
    EXPECT_EQ(H.Label(), u"");
  }
}

TEST_F(FullSearch, DroppedTextIsCutAndSearched) {
  std::u16string dropped = u"  fire alarm";
  dropped.resize(100, u'x');
  W.EditSearch->OnDropText(dropped);
  EXPECT_EQ(W.EditSearch->Text(), dropped.substr(0, 40));
  EXPECT_EQ(H.Label(), u"0 matches");
  W.EditSearch->OnDropText(u"fire alarm");
  EXPECT_EQ(H.Captions(), Texts{u"fire alarm"});
  W.EditSearch->OnDropText(std::u16string(1 << 20, u'a'));  // a megabyte of text
  EXPECT_EQ(W.EditSearch->Text().size(), 40u);
  EXPECT_TRUE(H.ListConsistent());
}

TEST(FullSearchLimits, MaxResultsStopsTheWalk) {
  TWindowHarness h(TestEditionAllEntries());
  h.Search(u"alarm");
  ASSERT_EQ(h.Boxes.size(), 1u);
  EXPECT_EQ(h.Boxes[0], u"Too many matches. Only displaying the first 5. ");
  EXPECT_EQ(h.Rows(), 5);
  EXPECT_EQ(h.Label(), u"5 matches");
  EXPECT_TRUE(h.ListConsistent());
}

TEST(FullSearchLimits, NoMatchInAnAllEntriesEditionListsEverything) {
  TWindowHarness h(TestEditionAllEntries());
  h.Search(u"  xyzzy ");
  EXPECT_EQ(h.Rows(), h.W().Store.iNumbOfEntries);
  EXPECT_EQ(h.Label(), u"No matches for \"xyzzy\"");
  EXPECT_TRUE(h.S().AllDataListed);
  EXPECT_TRUE(h.ListConsistent());
}

TEST(FullSearchLimits, ProgressAndTicksDuringTheWalk) {
  TWindowHarness h(TestEditionOneLanguageNotes());
  TfMain& w = h.W();
  w.chkSearchInNotes->Click();
  h.Type(u"ala");  // starts the jump timer
  bool progressSeen = false;
  h.Application.ProcessMessagesHook = [&] {
    if (w.progressSearch->Visible()) progressSeen = true;
    w.timerListViewSearch->Tick();
    w.timerFirstLetterSearch->Tick();
    EXPECT_TRUE(h.ListConsistent());
  };
  w.btnSearch1->Click();
  h.Application.ProcessMessagesHook = nullptr;
  EXPECT_TRUE(progressSeen);
  EXPECT_FALSE(w.progressSearch->Visible());
  EXPECT_GT(w.progressSearch->Position(), 0);
  // Notes are searched too: "alarm" is only in two terms but in more notes.
  EXPECT_EQ(h.Label(), u"3 matches");  // two terms and one note hold "ala"
  EXPECT_TRUE(h.ListConsistent());
}

}  // namespace
}  // namespace gv::test
