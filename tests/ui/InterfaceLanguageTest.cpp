// Switching between two interface-text tables.
#include <gtest/gtest.h>

#include "WindowHarness.h"

namespace gv::test {
namespace {

class InterfaceLanguage : public ::testing::Test {
 protected:
  TWindowHarness H{TestEditionTwoInterfaces()};
  TfMain& W = H.W();
};

TEST_F(InterfaceLanguage, ChoiceIsOfferedWhenTheTablesDiffer) {
  EXPECT_TRUE(W.rbIntLang1->Visible());
  EXPECT_TRUE(W.rbIntLang2->Visible());
  EXPECT_TRUE(W.rbIntLang1->Checked());
  EXPECT_EQ(W.rbIntLang1->Caption(), u"English");
  EXPECT_EQ(W.rbIntLang2->Caption(), u"Dutch");
  EXPECT_EQ(W.chkOnTop->Top(), 62);
}

TEST_F(InterfaceLanguage, SwitchToBAndBack) {
  const int lang1Top = W.chkSearchInLang1->Top();
  const int lang2Top = W.chkSearchInLang2->Top();
  AsQt(W.rbIntLang2).Click();
  EXPECT_EQ(W.fMain->Caption(), u"Testwoordenlijst Engels-Nederlands");
  EXPECT_EQ(H.Application.Title(), W.fMain->Caption());
  EXPECT_EQ(W.btnSearch1->Caption(), u"Zoeken");
  EXPECT_EQ(W.chkSearchInLang1->Caption(), u"Engels");
  EXPECT_EQ(W.chkSearchInLang2->Caption(), u"Nederlands");
  EXPECT_EQ(W.rbDisplayOrder1->Caption(), u"Engels-Nederlands");
  EXPECT_EQ(W.rbDisplayOrder2->Caption(), u"Nederlands-Engels");
  EXPECT_EQ(W.rbIntLang1->Caption(), u"Engels");
  EXPECT_EQ(W.rbIntLang2->Caption(), u"Nederlands");
  EXPECT_EQ(W.gbSearchOptions->Caption(), u"Zoekopties" + std::u16string(61, u' '));
  EXPECT_EQ(W.miResultsCopy->Caption(), u"Kopiëren");
  EXPECT_EQ(W.Messages.MsgMinSearchLength, u"De zoektekst moet minstens 3 tekens lang zijn.");
  EXPECT_EQ(W.lblAboutTitle->Caption(), u"Testwoordenlijst Engels-Nederlands");
  EXPECT_EQ(W.lblAboutAppID->Caption(), u"Testeditie, Dravo007, Ver 2.0.07a");
  // Language 2's box now stands first.
  EXPECT_EQ(W.chkSearchInLang2->Top(), lang1Top);
  EXPECT_EQ(W.chkSearchInLang1->Top(), lang2Top);
  // Search bar under B (names 62 and 42 wide, button 61, list 500): language 2's order button first.
  EXPECT_EQ(W.EditSearch->Width(), 197);
  EXPECT_EQ(W.btnSearch1->Left(), 203);
  EXPECT_EQ(W.btnSearch1->Width(), 61);
  EXPECT_EQ(W.rbDisplayOrder2->Left(), 268);
  EXPECT_EQ(W.rbDisplayOrder2->Width(), 114);
  EXPECT_EQ(W.rbDisplayOrder1->Left(), 382);
  EXPECT_EQ(W.rbDisplayOrder1->Width(), 114);

  AsQt(W.rbIntLang1).Click();
  EXPECT_EQ(W.chkSearchInLang1->Top(), lang1Top);
  EXPECT_EQ(W.chkSearchInLang2->Top(), lang2Top);
  EXPECT_EQ(W.EditSearch->Width(), 243);
  EXPECT_EQ(W.rbDisplayOrder1->Left(), 310);
  EXPECT_EQ(W.rbDisplayOrder2->Left(), 403);
  EXPECT_EQ(W.btnSearch1->Caption(), u"Search");
  EXPECT_EQ(W.Messages.MsgMatches, u"matches");
}

TEST_F(InterfaceLanguage, CheckedButtonClickDoesNothing) {
  W.lblResultsCount->SetCaption(u"1 match");
  AsQt(W.rbIntLang1).Click();  // already the interface shown
  EXPECT_EQ(W.lblResultsCount->Caption(), u"1 match");
  EXPECT_EQ(W.btnSearch1->Caption(), u"Search");
}

TEST_F(InterfaceLanguage, CountLabelIsTranslated) {
  struct TCase {
    std::u16string Before, AfterB, BackToA;
  };
  const TCase cases[] = {
      {u"1 match", u"1 resultaat", u"1 match"},
      {u"12 matches", u"12 resultaten", u"12 matches"},
      {u"", u"", u""},
      // Inside a quoted search text the words are replaced too, whatever their case.
      {u"No matches for \"MATCHES\"", u"Geen resultaten voor \"resultaten\"", u"No matches for \"matches\""},
  };
  for (const TCase& c : cases) {
    W.lblResultsCount->SetCaption(c.Before);
    AsQt(W.rbIntLang2).Click();
    EXPECT_EQ(W.lblResultsCount->Caption(), c.AfterB);
    AsQt(W.rbIntLang1).Click();
    EXPECT_EQ(W.lblResultsCount->Caption(), c.BackToA);
  }
}

TEST_F(InterfaceLanguage, NothingElseIsRefreshed) {
  H.Search(u"alarm");
  const auto rows = H.Captions();
  AsQt(W.rbIntLang2).Click();
  EXPECT_EQ(H.Captions(), rows);
  EXPECT_EQ(W.EditSearch->Text(), u"alarm");
  EXPECT_EQ(H.Label(), u"8 resultaten");
}

TEST(InterfaceLanguageHidden, OneLanguageEditionHidesTheChoice) {
  TEdition e = TestEditionTwoInterfaces();
  e.Settings.NumbOfLanguages = 1;
  e.Table = TestEditionOneLanguageNotes().Table;
  TWindowHarness h(e);
  EXPECT_FALSE(h.W().rbIntLang1->Visible());
  EXPECT_FALSE(h.W().rbIntLang2->Visible());
  EXPECT_EQ(h.W().chkOnTop->Top(), 62);  // only the second rule moves it
}

}  // namespace
}  // namespace gv::test
