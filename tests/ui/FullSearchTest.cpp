// The full search through the real widgets: the button, the option boxes,
// the drop, the message box and the progress bar. The matching rules and the
// limits are tested over fake controls in the search tests.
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

TEST_F(FullSearch, LanguageChoiceAndDisplayOrder) {
  SetOptions(false, false, false);
  AsQt(W.chkSearchInLang2).Click();  // language 1 only
  H.Search(u"brand");
  EXPECT_EQ(H.Label(), u"0 matches");
  AsQt(W.rbDisplayOrder2).Click();  // a search with no rows is searched again in the other order
  EXPECT_EQ(H.Label(), u"0 matches");
  AsQt(W.chkSearchInLang2).Click();
  EXPECT_EQ(H.Label(), u"");  // an option change ends the search result
  H.Search(u"brand");
  EXPECT_EQ(H.Captions(),
            (Texts{u"alarm, brand", u"brand_code", u"brandalarm", u"brandmeldcentrale", u"brandmeldinstallatie"}));
  EXPECT_EQ(H.SubItem(0), u"alarm, fire");
  // Switching back searches again, ordered by language 1.
  AsQt(W.rbDisplayOrder1).Click();
  EXPECT_EQ(H.Captions(),
            (Texts{u"alarm, fire", u"fire alarm", u"fire-alarm panel", u"fire_alarm code", u"firealarm"}));
  // The same search twice gives the same rows.
  const Texts first = H.Captions();
  AsQt(W.btnSearch1).Click();
  EXPECT_EQ(H.Captions(), first);
}

TEST_F(FullSearch, LanguageBoxesAreNeverBothUnticked) {
  AsQt(W.chkSearchInLang1).Click();
  EXPECT_FALSE(W.chkSearchInLang1->Checked());
  AsQt(W.chkSearchInLang2).Click();
  EXPECT_FALSE(W.chkSearchInLang2->Checked());
  EXPECT_TRUE(W.chkSearchInLang1->Checked());
  AsQt(W.chkSearchInLang1).Click();
  EXPECT_TRUE(W.chkSearchInLang2->Checked());
  EXPECT_FALSE(W.chkSearchInLang1->Checked());
}

TEST_F(FullSearch, OptionClicksEmptyTheCountLabel) {
  for (qtk::TQtCheckBox* box :
       {&AsQt(W.chkWholeWordsOnly), &AsQt(W.chkCaseSensitive), &AsQt(W.chkIgnoreAccents), &AsQt(W.chkSearchInLang1)}) {
    H.Search(u"alarm");
    ASSERT_FALSE(H.Label().empty());
    box->Click();
    EXPECT_EQ(H.Label(), u"");
  }
}

TEST_F(FullSearch, DroppedTextIsCutAndSearched) {
  std::u16string dropped = u"  fire alarm";
  dropped.resize(100, u'x');
  H.DropOnSearchBox(dropped);
  EXPECT_EQ(W.EditSearch->Text(), dropped.substr(0, 40));
  EXPECT_EQ(H.Label(), u"0 matches");
  H.DropOnSearchBox(u"fire alarm");
  EXPECT_EQ(H.Captions(), Texts{u"fire alarm"});
  H.DropOnSearchBox(std::u16string(1 << 20, u'a'));  // a megabyte of text
  EXPECT_EQ(W.EditSearch->Text().size(), 40u);
  EXPECT_TRUE(H.ListConsistent());
}

TEST(FullSearchProgress, ProgressAndTicksDuringTheWalk) {
  TWindowHarness h(TestEditionOneLanguageNotes());
  TfMain& w = h.W();
  AsQt(w.chkSearchInNotes).Click();
  h.Type(u"ala");  // starts the jump timer
  bool progressSeen = false;
  {
    qtk::TScopedHook hook(h.Application.ProcessMessagesHook, [&] {
      if (w.progressSearch->Visible()) progressSeen = true;
      w.timerListViewSearch->Tick();
      w.timerFirstLetterSearch->Tick();
      EXPECT_TRUE(h.ListConsistent());
    });
    AsQt(w.btnSearch1).Click();
  }
  EXPECT_TRUE(progressSeen);
  EXPECT_FALSE(w.progressSearch->Visible());
  EXPECT_GT(w.progressSearch->Position(), 0);
  // Notes are searched too: "alarm" is only in two terms but in more notes.
  EXPECT_EQ(h.Label(), u"3 matches");  // two terms and one note hold "ala"
  EXPECT_TRUE(h.ListConsistent());
}

}  // namespace
}  // namespace gv::test
