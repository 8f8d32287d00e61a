// The generator's readers: a glossary source and an edition settings file.
// Bad input must end in EGenError naming the fault, never in anything else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "glossary/Invariants.h"
#include "tools/glossary-gen/EditionFile.h"
#include "tools/glossary-gen/GenError.h"
#include "tools/glossary-gen/GlossarySource.h"
#include "tools/glossary-gen/TableBuilder.h"

namespace {

using gv::fuzz::Require;
using gv::gen::EGenError;
using gv::gen::TEditionFile;

TEditionFile MakeEdition(const char* text) { return gv::gen::ParseEditionText(text, "fuzz.conf"); }

// Plain editions, so that building stays cheap: one per shape a source can take.
const std::vector<TEditionFile>& PlainEditions() {
  static const std::vector<TEditionFile> editions = {
      MakeEdition("[Settings]\nNumbOfLanguages = 2\n"),
      MakeEdition("[Settings]\nNumbOfLanguages = 2\nHasNotes = 1\n"),
      MakeEdition("[Settings]\nNumbOfLanguages = 1\nHasNotes = 1\n[Build]\nMinTermLength = 2\nMaxTermLength1 = 12\n"),
  };
  return editions;
}

// Builds when the source reads; a table that comes out keeps every rule.
void ParseAndBuild(const std::string& source, const TEditionFile& edition) {
  std::vector<gv::gen::TSourcePair> pairs;
  try {
    pairs = gv::gen::ParseGlossarySource(source, "fuzz.tsv", edition);
  } catch (const EGenError&) {
    return;
  }
  for (const gv::gen::TSourcePair& p : pairs) {
    Require(!p.Term1.empty(), "a read pair has a language-1 term");
    Require(edition.Settings.Bilingual() != p.Term2.empty(), "language-2 term exactly in a bilingual edition");
  }
  gv::gen::TBuiltTable table;
  try {
    table = gv::gen::BuildTable(pairs, edition, "fuzz.tsv");
  } catch (const EGenError&) {
    return;
  }
  gv::TInvariantOptions options;
  options.Enciphered = !edition.Settings.EditionKeyHex.empty();
  options.HasNotes = edition.Settings.HasNotes == 1;
  const std::vector<std::string> faults = gv::CheckInvariants(table.DictionaryA, table.DictionaryB, table.FirstLettersA,
                                                               table.FirstLettersB, table.EntryNotes, options);
  Require(faults.empty(), "a built table keeps the glossary rules");
  Require(table.DictionaryA.size() == pairs.size(), "one entry a pair");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  for (const TEditionFile& edition : PlainEditions()) ParseAndBuild(text, edition);

  // The same bytes as a settings file; and split at a "%%" line, a settings
  // file followed by a source read under it.
  try {
    gv::gen::ParseEditionText(text, "fuzz.conf");
  } catch (const EGenError&) {
  }
  const std::size_t split = text.find("\n%%\n");
  if (split != std::string::npos) {
    TEditionFile edition;
    try {
      edition = gv::gen::ParseEditionText(text.substr(0, split), "fuzz.conf");
    } catch (const EGenError&) {
      return 0;
    }
    // Enciphering is slow; a keyed edition is built only for short inputs.
    if (edition.Settings.EditionKeyHex.empty() || size < 512) ParseAndBuild(text.substr(split + 4), edition);
  }
  return 0;
}
