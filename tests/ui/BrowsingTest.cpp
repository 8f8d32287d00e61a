// First-letter browsing and the list jump, driven through the real widgets.
#include <gtest/gtest.h>

#include "WindowHarness.h"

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
  EXPECT_EQ(h.Captions(), (Texts{u"false alarm.", u"fire alarm", u"fire-alarm panel", u"fire_alarm code", u"firealarm"}));
  EXPECT_EQ(h.Columns(), 2);
  EXPECT_TRUE(h.ListConsistent());
}

TEST(Browsing, AccentedLetters) {
  TWindowHarness h(TestEditionPlain());
  ASSERT_TRUE(h.W().chkIgnoreAccents->Checked());
  h.Type(u"é");
  EXPECT_EQ(h.Captions(), (Texts{u"École lock", u"écran", u"Entry delay"}));
  h.Type(u"É");
  EXPECT_EQ(h.Rows(), 3);
  // A jump key keeps the capital E that folding gives (it is lower-cased first).
  h.Type(u"Éc");
  h.W().timerListViewSearch->Tick();
  EXPECT_EQ(h.Selected(), 0);
  h.W().lvResults->SetItemIndex(2);
  h.Type(u"Éc ");
  h.W().timerListViewSearch->Tick();
  EXPECT_EQ(h.Selected(), 2);
  h.W().chkIgnoreAccents->Click();
  h.Type(u"é");
  EXPECT_EQ(h.Rows(), 0);
  EXPECT_EQ(h.Columns(), 0);
}

TEST(Browsing, LettersWithoutAGroupEmptyTheList) {
  TWindowHarness h(TestEditionPlain());
  for (const char16_t* text : {u"q", u"4", u"(", u"\u00DF"}) {
    h.Type(text);
    EXPECT_EQ(h.Rows(), 0) << static_cast<int>(text[0]);
    EXPECT_EQ(h.Columns(), 0);
  }
  h.W().rbDisplayOrder2->Click();
  h.Type(u"y");  // list B has no "y" group
  EXPECT_EQ(h.Rows(), 0);
  h.Type(u"z");
  EXPECT_EQ(h.Captions(), Texts{u"zone"});
}

TEST(Browsing, JumpAfterThePauseUsesTheTextOfThatMoment) {
  TWindowHarness h(TestEditionPlain());
  h.Type(u"a");
  EXPECT_EQ(h.Rows(), 6);
  h.Type(u"ac");
  EXPECT_TRUE(h.W().timerListViewSearch->Enabled());
  EXPECT_EQ(h.Selected(), 0);  // nothing moves before the tick
  h.Type(u"acc");              // the running timer is not restarted
  EXPECT_TRUE(h.W().timerListViewSearch->Enabled());
  h.W().timerListViewSearch->Tick();
  EXPECT_FALSE(h.W().timerListViewSearch->Enabled());
  EXPECT_EQ(h.Caption(h.Selected()), u"Access card");
  EXPECT_EQ(h.Rows(), 6);
  // Text emptied meanwhile: every caption begins with the empty text.
  h.Type(u"acce");
  h.Type(u"");
  h.W().timerListViewSearch->Tick();
  EXPECT_EQ(h.Selected(), 0);
}

TEST(Browsing, EmptiedBoxReturnsToTheDefaultGroup) {
  TWindowHarness h(TestEditionPlain());
  h.Type(u"f");
  h.Type(u" ");  // a lone space counts as empty
  EXPECT_TRUE(h.W().timerFirstLetterSearch->Enabled());
  EXPECT_EQ(h.Rows(), 5);
  h.W().timerFirstLetterSearch->Tick();
  EXPECT_FALSE(h.W().timerFirstLetterSearch->Enabled());
  EXPECT_EQ(h.Caption(0), u"ab");
  EXPECT_EQ(h.Rows(), 6);
  EXPECT_EQ(h.Selected(), 0);
}

TEST(Browsing, FirstLetterTimerDoesNothingWhenTextCameBack) {
  TWindowHarness h(TestEditionPlain());
  h.Type(u"f");
  h.Type(u"");
  h.Type(u"fi");  // both timers now run
  EXPECT_TRUE(h.W().timerFirstLetterSearch->Enabled());
  EXPECT_TRUE(h.W().timerListViewSearch->Enabled());
  h.W().timerFirstLetterSearch->Tick();
  EXPECT_FALSE(h.W().timerFirstLetterSearch->Enabled());
  EXPECT_EQ(h.Caption(0), u"false alarm.");
  h.W().timerListViewSearch->Tick();
  EXPECT_EQ(h.Caption(h.Selected()), u"fire alarm");
}

TEST(Browsing, TypingAfterAFullSearch) {
  TWindowHarness h(TestEditionPlain());
  h.W().chkIgnoreAccents->Click();
  h.Search(u"alarm");
  ASSERT_EQ(h.Label(), u"8 matches");
  h.Type(u"alarm f");  // more characters: a jump within the search rows
  EXPECT_EQ(h.Label(), u"");
  h.W().timerListViewSearch->Tick();
  EXPECT_EQ(h.Rows(), 8);
  h.Type(u"h");  // one character: its group replaces the rows
  EXPECT_EQ(h.Captions(), Texts{u"hold-up alarm"});
}

TEST(Browsing, AllEntriesEdition) {
  TWindowHarness h(TestEditionAllEntries());
  const int all = h.W().Store.iNumbOfEntries;
  ASSERT_EQ(h.Rows(), all);
  h.Type(u"V");  // one character jumps at once
  EXPECT_EQ(h.Caption(h.Selected()), u"vault");
  EXPECT_EQ(h.Rows(), all);
  int pauses = 0;
  h.Application.ProcessMessagesHook = [&pauses] { ++pauses; };
  h.Type(u"");
  h.W().timerFirstLetterSearch->Tick();
  EXPECT_EQ(h.Selected(), 0);
  EXPECT_EQ(pauses, 0);  // listed already: not listed again
  // After a display-order switch the entries are listed anew.
  h.W().rbDisplayOrder2->Click();
  EXPECT_EQ(h.Caption(0), u"aa (test)");
  EXPECT_EQ(h.Rows(), all);
  EXPECT_TRUE(h.ListConsistent());
}

TEST(Browsing, TickDuringAListingsPauseLeavesTheListConsistent) {
  TWindowHarness h(TestEditionAllEntries());
  h.W().rbDisplayOrder2->Click();
  h.Type(u"zo");
  int ticks = 0;
  h.Application.ProcessMessagesHook = [&] {
    if (ticks++ == 0) {
      h.W().timerListViewSearch->Tick();
      h.W().timerFirstLetterSearch->SetEnabled(true);
      h.W().timerFirstLetterSearch->Tick();
    }
  };
  h.W().rbDisplayOrder1->Click();  // lists all entries again, with two pauses
  h.Application.ProcessMessagesHook = nullptr;
  EXPECT_EQ(h.Rows(), h.W().Store.iNumbOfEntries);
  EXPECT_EQ(h.Columns(), 2);
  EXPECT_TRUE(h.ListConsistent());
}

TEST(Browsing, HostileTextsNeverBreakTheList) {
  TWindowHarness h(TestEditionPlain());
  const std::u16string texts[] = {
      std::u16string(u"\x01\x02\x1F", 3), u"\xD800", u"a\xDC00", u"\u200F\u202Ealarm", std::u16string(40, u'\u0301'),
      u"a\u0301\u0301\u0301", std::u16string(1, u'\0') + u"x", u"\uFEFF", u"\uFFFF\uFFFE"};
  for (const std::u16string& text : texts) {
    h.Type(text);
    h.W().timerListViewSearch->Tick();
    h.W().timerFirstLetterSearch->Tick();
    h.W().btnSearch1->Click();
    EXPECT_TRUE(h.ListConsistent());
    EXPECT_LE(h.Rows(), h.W().Store.iNumbOfEntries);
  }
}

}  // namespace
}  // namespace gv::test
