#include "edition/InterfaceMessages.h"

#include <gtest/gtest.h>

#include "glossary/Edition.h"

namespace gv {
namespace {

TEST(InterfaceMessages, ShippedEditionUnderTableA) {
  const TEdition& e = ShippedEdition();
  const TInterfaceMessages m = ComposeInterfaceMessages(e.TableA, e.Settings);
  EXPECT_EQ(m.MsgMinSearchLength, u"Search text must be at least 3 characters.");
  EXPECT_EQ(m.MsgTooManyMatches, u"Too many matches. Only displaying the first 2000. ");
  EXPECT_EQ(m.MsgMatches, u"matches");
  EXPECT_EQ(m.MsgMatch, u"match");
  EXPECT_EQ(m.MsgNoMatches, u"No matches for");
}

TEST(InterfaceMessages, NumbersFollowTheSettings) {
  TEditionSettings settings;
  settings.MinSearchLength = 12;
  settings.MaxResults = 100000;
  const TInterfaceMessages m = ComposeInterfaceMessages(TInterfaceTexts(), settings);
  EXPECT_EQ(m.MsgMinSearchLength, u"Search text must be at least 12 characters.");
  EXPECT_EQ(m.MsgTooManyMatches, u"Too many matches. Only displaying the first 100000. ");
}

TEST(EditionTexts, ShippedEditionValues) {
  const TEdition& e = ShippedEdition();
  const TEditionSettings& s = e.Settings;
  EXPECT_EQ(s.PassPhrasePrefix.size(), 10u);
  EXPECT_EQ(s.EditionKeyHex.size(), 20u);
  EXPECT_EQ(e.TableA.TermsText1.size(), 180u);
  EXPECT_EQ(e.TableA.TermsText2.size(), 208u);
  EXPECT_EQ(e.TableA.WarrantyText1.size(), 159u);
  EXPECT_EQ(e.TableA.WarrantyText2.size(), 153u);
  EXPECT_EQ(e.TableA.WarrantyText1.substr(0, 12), u"WARRANTY\r\n\r\n");
  EXPECT_EQ(s.CaptionPadding, std::u16string(61, u' '));
  EXPECT_EQ(s.AppID, u"Dravo007");
  EXPECT_EQ(s.AppVersion + s.AppIDSuffix, u"2.0.07a");
  EXPECT_TRUE(s.EditionKindB.empty() && s.AppTitleB.empty() && s.AppDescriptionB.empty());
  EXPECT_FALSE(s.AppTitleA.empty() || s.AppShortTitle.empty() || s.MakerWebAddress.empty());
  // Both interface tables are English, entry for entry.
  EXPECT_EQ(e.TableA.LangName, u"English");
  EXPECT_EQ(e.TableB.LangName, u"English");
  EXPECT_EQ(e.TableA.NoMatchesText, e.TableB.NoMatchesText);
  EXPECT_EQ(e.TableA.TermsText2, e.TableB.TermsText2);
}

}  // namespace
}  // namespace gv
