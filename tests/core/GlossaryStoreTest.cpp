#include "glossary/GlossaryStore.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "TestEditions.h"
#include "glossary/Invariants.h"
#include "glossary/cipher/Base64.h"
#include "glossary/StoredText.h"

namespace gv {
namespace {

// Every test edition, named for the failure messages.
struct TNamedEdition {
  const char* Name;
  const TEdition& Edition;
};
const std::vector<TNamedEdition>& TestEditions() {
  static const std::vector<TNamedEdition> editions{{"cipher", TestEditionCipher()},
                                                   {"plain", TestEditionPlain()},
                                                   {"one language, notes", TestEditionOneLanguageNotes()},
                                                   {"one language, compact", TestEditionOneLanguageCompact()},
                                                   {"bilingual notes compact", TestEditionBilingualNotesCompact()},
                                                   {"all entries", TestEditionAllEntries()},
                                                   {"two interfaces", TestEditionTwoInterfaces()}};
  return editions;
}

struct TGroupRecord {
  char16_t Letter;
  std::int32_t Position;
  std::int32_t Entries;
};

// The shipped edition's first-letter tables, record for record, with each
// run's length. Written out by hand: they are part of what the edition is,
// so a pair that moves from one letter group to another must fail here.
const TGroupRecord kGroupsA[] = {
    {u'a', 0, 203},     {u'b', 203, 41},    {u'c', 244, 222},   {u'd', 466, 171},   {u'e', 637, 96},
    {u'f', 733, 123},   {u'g', 856, 45},    {u'h', 901, 52},    {u'i', 953, 105},   {u'j', 1058, 5},
    {u'k', 1063, 9},    {u'l', 1072, 77},   {u'm', 1149, 90},   {u'n', 1239, 90},   {u'o', 1329, 53},
    {u'p', 1382, 177},  {u'r', 1559, 141},  {u's', 1700, 247},  {u't', 1947, 104},  {u'u', 2051, 69},
    {u'v', 2120, 33},   {u'w', 2153, 41},   {u'y', 2194, 6}};
const TGroupRecord kGroupsB[] = {
    {u'a', 0, 231},     {u'b', 231, 138},   {u'c', 369, 85},    {u'd', 454, 130},   {u'e', 584, 57},
    {u'f', 641, 54},    {u'g', 695, 140},   {u'h', 835, 49},    {u'i', 884, 78},    {u'j', 962, 1},
    {u'k', 963, 52},    {u'l', 1015, 94},   {u'm', 1109, 39},   {u'n', 1148, 84},   {u'o', 1232, 138},
    {u'p', 1370, 142},  {u'r', 1512, 70},   {u's', 1582, 210},  {u't', 1792, 109},  {u'u', 1901, 62},
    {u'v', 1963, 145},  {u'w', 2108, 42},   {u'z', 2150, 50}};

// The written-out table must add up on its own: each run starts where the
// one before it ends, and the runs fill the list.
TEST(ShippedGroupTable, RunsFollowOneAnotherAndFillTheList) {
  for (const auto* table : {&kGroupsA, &kGroupsB}) {
    std::int32_t next = 0;
    for (const TGroupRecord& r : *table) {
      EXPECT_EQ(r.Position, next) << static_cast<char>(r.Letter);
      next = r.Position + r.Entries;
    }
    EXPECT_EQ(next, 2200);
  }
}

class ShippedStore : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Store = new TGlossaryStore(ShippedEdition()); }
  static void TearDownTestSuite() {
    delete Store;
    Store = nullptr;
  }
  static TGlossaryStore* Store;
};
TGlossaryStore* ShippedStore::Store = nullptr;

TEST_F(ShippedStore, CountsAndFirstLetterTables) {
  std::int32_t n = 0, fla = 0, flb = 0;
  GetDictionaryCounts(*ShippedEdition().Table, n, fla, flb);
  EXPECT_EQ(n, 2200);
  EXPECT_EQ(fla, 23);
  EXPECT_EQ(flb, 23);
  ASSERT_EQ(Store->FirstLettersA.size(), 23u);
  ASSERT_EQ(Store->FirstLettersB.size(), 23u);
  for (std::size_t k = 0; k < 23; ++k) {
    EXPECT_EQ(Store->FirstLettersA[k].Letter(), std::u16string(1, kGroupsA[k].Letter)) << k;
    EXPECT_EQ(Store->FirstLettersA[k].IndexPosition(), kGroupsA[k].Position) << k;
    EXPECT_EQ(Store->FirstLettersB[k].Letter(), std::u16string(1, kGroupsB[k].Letter)) << k;
    EXPECT_EQ(Store->FirstLettersB[k].IndexPosition(), kGroupsB[k].Position) << k;
  }
}

// Every entry carries its run's letter, so the run lengths hold as well as
// the starts.
TEST_F(ShippedStore, EveryEntryCarriesItsRunsLetter) {
  const struct {
    const std::vector<TDictionaryEntry>& List;
    const TGroupRecord (&Table)[23];
    const char* Name;
  } lists[] = {{Store->DictionaryA, kGroupsA, "A"}, {Store->DictionaryB, kGroupsB, "B"}};
  for (const auto& l : lists)
    for (const TGroupRecord& r : l.Table)
      for (std::int32_t i = r.Position; i < r.Position + r.Entries; ++i)
        ASSERT_EQ(l.List[static_cast<std::size_t>(i)].SortIndex(), std::u16string(1, r.Letter)) << l.Name << " " << i;
}

TEST_F(ShippedStore, KeepsEveryGlossaryRule) {
  const std::vector<std::string> faults = CheckInvariants(*Store, false);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(ShippedStore, LastAndSingleEntryRuns) {
  for (std::size_t i = 2194; i < 2200; ++i) EXPECT_EQ(Store->DictionaryA[i].SortIndex(), u"y");
  for (std::size_t i = 2150; i < 2200; ++i) EXPECT_EQ(Store->DictionaryB[i].SortIndex(), u"z");
  EXPECT_EQ(Store->DictionaryB[961].SortIndex(), u"i");
  EXPECT_EQ(Store->DictionaryB[962].SortIndex(), u"j");
  EXPECT_EQ(Store->DictionaryB[963].SortIndex(), u"k");
}

TEST_F(ShippedStore, CounterpartsLeadBackAndShareTheIdentifier) {
  for (std::size_t i = 0; i < 2200; ++i) {
    const TDictionaryEntry& a = Store->DictionaryA[i];
    const TDictionaryEntry& b = Store->DictionaryB[static_cast<std::size_t>(a.LanguageB())];
    EXPECT_EQ(static_cast<std::size_t>(b.LanguageB()), i);
    EXPECT_EQ(a.ID(), b.ID());
    EXPECT_TRUE(Store->EntryNotes[static_cast<std::size_t>(a.ID())].empty());
  }
}

TEST_F(ShippedStore, StoredTextsHaveTheEditionsShape) {
  for (const auto* list : {&Store->DictionaryA, &Store->DictionaryB}) {
    const bool isA = list == &Store->DictionaryA;
    for (const TDictionaryEntry& e : *list) {
      const std::size_t stored = e.LanguageA().size();
      EXPECT_GE(stored, 8u);
      EXPECT_LE(stored, isA ? 116u : 132u);
      const std::size_t bytes = Base64DecodeText(e.LanguageA()).size();
      EXPECT_EQ(bytes % 2, 0u);
      const std::u16string term = Store->DecryptThis(e.LanguageA());
      EXPECT_EQ(term.size() * 2, bytes);
      EXPECT_GE(term.size(), 2u);
      EXPECT_LE(term.size(), isA ? 43u : 49u);
    }
  }
}

TEST_F(ShippedStore, LanguageNamesComeFromBothTables) {
  EXPECT_EQ(Store->Lang1Name, u"English");
  EXPECT_EQ(Store->Lang2Name, u"English");
}

TEST(TestEditionStores, EveryTestEditionKeepsTheRules) {
  for (const TNamedEdition& c : TestEditions()) {
    TGlossaryStore store(c.Edition);
    const std::vector<std::string> faults = CheckInvariants(store, c.Edition.Settings.HasNotes == 1);
    EXPECT_TRUE(faults.empty()) << c.Name << ": " << faults.front();
    EXPECT_EQ(store.Enciphered(), !c.Edition.Settings.EditionKeyHex.empty()) << c.Name;
  }
}

TEST(TestEditionStores, PlainAndEncipheredHoldTheSameGlossary) {
  TGlossaryStore plain(TestEditionPlain());
  TGlossaryStore cipher(TestEditionCipher());
  ASSERT_EQ(plain.iNumbOfEntries, cipher.iNumbOfEntries);
  bool identifiersDifferFromPositions = false;
  for (std::size_t i = 0; i < plain.DictionaryA.size(); ++i) {
    const TDictionaryEntry& p = plain.DictionaryA[i];
    const TDictionaryEntry& c = cipher.DictionaryA[i];
    EXPECT_EQ(plain.DecryptThis(p.LanguageA()), p.LanguageA());  // plain texts pass through
    EXPECT_NE(c.LanguageA(), p.LanguageA());
    EXPECT_EQ(cipher.DecryptThis(c.LanguageA()), p.LanguageA());
    EXPECT_EQ(c.ID(), p.ID());
    identifiersDifferFromPositions |= p.ID() != static_cast<std::int32_t>(i);
  }
  EXPECT_TRUE(identifiersDifferFromPositions);
}

TEST(TestEditionStores, NotesAreFoundByIdentifierFromEitherList) {
  TGlossaryStore store(TestEditionBilingualNotesCompact());
  std::map<std::u16string, std::u16string> notes;  // term of list A -> note found through list B
  for (const TDictionaryEntry& a : store.DictionaryA) {
    const TDictionaryEntry& b = store.DictionaryB[static_cast<std::size_t>(a.LanguageB())];
    notes[store.DecryptThis(a.LanguageA())] = store.DecryptThis(store.EntryNotes[static_cast<std::size_t>(b.ID())]);
  }
  ASSERT_EQ(notes.count(u"bell"), 1u);
  ASSERT_EQ(notes.count(u"alarm"), 1u);
  EXPECT_EQ(notes[u"bell"], u"");
  EXPECT_EQ(notes[u"alarm"], u"The alarm sounds.");
  EXPECT_EQ(notes[u"zone"], u"A part of the premises.");
  EXPECT_EQ(notes[u"écran"], u"Écran means screen; ecran without accents.");
}

TEST(TestEditionStores, PlainNotesKeepTheirLineBreaks) {
  TGlossaryStore store(TestEditionOneLanguageNotes());
  bool found = false;
  for (const TDictionaryEntry& e : store.DictionaryA) {
    if (store.DecryptThis(e.LanguageA()) != u"fire alarm") continue;
    const std::u16string& stored = store.EntryNotes[static_cast<std::size_t>(e.ID())];
    EXPECT_EQ(stored, u"A signal that warns of a fire.#13#10See also: alarm.");
    EXPECT_EQ(store.DecryptThis(stored), u"A signal that warns of a fire.\r\nSee also: alarm.");
    found = true;
  }
  EXPECT_TRUE(found);
}

// Every stored text of an edition in an order that mixes the lists and the
// notes, so a text never follows the one it was made beside.
std::vector<std::u16string_view> MixedTexts(const TGlossaryStore& store) {
  std::vector<std::u16string_view> texts;
  const std::size_t n = store.DictionaryA.size();
  for (std::size_t i = 0; i < n; ++i) {
    texts.push_back(store.DictionaryA[i].LanguageA());
    texts.push_back(store.EntryNotes[n - 1 - i]);
    texts.push_back(store.DictionaryB[(i * 7) % n].LanguageA());
  }
  texts.push_back(u"");
  return texts;
}

TEST(KeyScope, TextsEqualThoseOfTheKeyPerText) {
  std::vector<TNamedEdition> editions{{"shipped", ShippedEdition()}};
  for (const TNamedEdition& e : TestEditions()) editions.push_back(e);
  for (const TNamedEdition& c : editions) {
    const TGlossaryStore store(c.Edition);
    const std::vector<std::u16string_view> texts = MixedTexts(store);
    std::vector<std::u16string> perText;
    for (std::u16string_view t : texts) perText.push_back(store.DecryptThis(t));
    {
      const TGlossaryStore::TKeyScope scope(store);
      ASSERT_TRUE(store.InKeyScope()) << c.Name;
      for (std::size_t i = 0; i < texts.size(); ++i)
        ASSERT_EQ(store.DecryptThis(texts[i]), perText[i]) << c.Name << ", text " << i;
      // Backwards too: no text depends on the one before it.
      for (std::size_t i = texts.size(); i-- > 0;)
        ASSERT_EQ(store.DecryptThis(texts[i]), perText[i]) << c.Name << ", text " << i << " backwards";
    }
    EXPECT_FALSE(store.InKeyScope()) << c.Name;
  }
}

TEST(KeyScope, InnerScopeLeavesTheOuterKeyInPlace) {
  const TGlossaryStore store(TestEditionCipher());
  const std::u16string_view stored = store.DictionaryA[1].LanguageA();
  const std::u16string shown = store.DecryptThis(stored);
  const TGlossaryStore::TKeyScope outer(store);
  { const TGlossaryStore::TKeyScope inner(store); }
  EXPECT_TRUE(store.InKeyScope());
  EXPECT_EQ(store.DecryptThis(stored), shown);
}

TEST(KeyScope, StoredTextKeyMatchesDecryptThisForAnyPassPhrase) {
  const std::u16string texts[] = {u"alarm", u"", u"fire\r\nalarm", u"\u00e9\u00e9n zone", std::u16string(300, u'x')};
  const std::pair<std::u16string, std::u16string> phrases[] = {
      {u"prefix", u""}, {u"prefix", u"\x01\x02\xff"}, {u"", u"suffix"}, {std::u16string(70, u'p'), u"s"}};
  for (const auto& [prefix, suffix] : phrases) {
    TStoredTextKey key(prefix, suffix);
    for (const std::u16string& t : texts) {
      const std::u16string stored = EncryptThis(t, prefix, suffix);
      EXPECT_EQ(key.DecryptThis(stored), DecryptThis(stored, prefix, suffix)) << stored.size();
      EXPECT_EQ(key.DecryptThis(stored), t);
    }
  }
}

}  // namespace
}  // namespace gv
