// The shipped glossary against its source: every stored text deciphers back
// to the term it was made from, and each pair keeps its two terms together.
#include <gtest/gtest.h>

#include <algorithm>

#include "glossary/GlossaryStore.h"
#include "tools/glossary-gen/EditionFile.h"
#include "tools/glossary-gen/GlossarySource.h"
#include "tools/glossary-gen/TableBuilder.h"

namespace gv {
namespace {

TEST(ShippedGlossary, EveryTextDeciphersBackToItsSourceTerm) {
  const gen::TEditionFile edition = gen::ReadEditionFile(GV_EDITION_DIR "/edition.conf");
  const std::vector<gen::TSourcePair> source = gen::ReadGlossarySource(GV_EDITION_DIR "/glossary.tsv", edition);
  TGlossaryStore store(ShippedEdition());
  ASSERT_EQ(source.size(), static_cast<std::size_t>(store.iNumbOfEntries));
  // Identifier -> source position.
  std::vector<std::size_t> sourceOf(source.size());
  const std::vector<std::int32_t> ids = gen::PairIdentifiers(source.size());
  for (std::size_t i = 0; i < ids.size(); ++i) sourceOf[static_cast<std::size_t>(ids[i])] = i;
  std::vector<int> seen(source.size(), 0);
  for (const TDictionaryEntry& a : store.DictionaryA) {
    const std::size_t id = sourceOf.at(static_cast<std::size_t>(a.ID()));
    const TDictionaryEntry& b = store.DictionaryB[static_cast<std::size_t>(a.LanguageB())];
    EXPECT_EQ(store.DecryptThis(a.LanguageA()), source[id].Term1);
    EXPECT_EQ(store.DecryptThis(b.LanguageA()), source[id].Term2);
    EXPECT_NE(a.LanguageA(), source[id].Term1);  // stored enciphered, never plain
    ++seen[id];
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<long>(source.size()));
}

}  // namespace
}  // namespace gv
