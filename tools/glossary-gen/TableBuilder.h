#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "glossary/DictionaryEntry.h"
#include "glossary/FirstLetterPosition.h"
#include "tools/glossary-gen/EditionFile.h"
#include "tools/glossary-gen/GlossarySource.h"

namespace gv::gen {

// A glossary ready to be written out: both lists in display order, linked,
// with identifiers, first-letter tables and every text in stored form.
struct TBuiltTable {
  std::vector<TDictionaryEntry> DictionaryA;
  std::vector<TDictionaryEntry> DictionaryB;
  std::vector<TFirstLetterPosition> FirstLettersA;
  std::vector<TFirstLetterPosition> FirstLettersB;
  std::vector<std::u16string> EntryNotes;
};

// The identifier of the pair at each source position: a fixed permutation,
// so that identifiers follow neither list's order and a mix-up of list
// position and identifier cannot go unseen.
std::vector<std::int32_t> PairIdentifiers(std::size_t n);

// Orders each list by letter group and then case- and accent-blind (ties by
// the exact text, then by source order), gives each pair an identifier from a
// fixed permutation of its source position, enciphers every text and checks
// the result: the glossary rules, the stated counts (reported at the settings
// line that states them), the start-up letter and that every text deciphers
// back. Throws EGenError.
TBuiltTable BuildTable(const std::vector<TSourcePair>& pairs, const TEditionFile& edition,
                       const std::string& sourceName);

}  // namespace gv::gen
