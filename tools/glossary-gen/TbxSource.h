#pragma once
#include <string>
#include <vector>

#include "tools/glossary-gen/EditionFile.h"
#include "tools/glossary-gen/GlossarySource.h"

namespace gv::gen {

// The largest TBX file read; a termbase export of this glossary's size is a
// few megabytes.
inline constexpr std::size_t kMaxTbxBytes = 64u << 20;

// Reads a TBX termbase export: TBX 2 / TBX-Basic (martif, termEntry, langSet,
// tig or ntig, term) or TBX 3 (tbx, conceptEntry, langSec, termSec, term).
// Each entry gives one pair for each language-1 term with each language-2
// term, the languages told apart by their xml:lang codes as the [Build]
// settings list them; a code with a region qualifier adds it to the pair's
// language-1 term ("alarm centre (Belgium)"). The entry's first definition
// (descrip type="definition"), else its first note, is the pairs' note in
// editions with notes. Every pair keeps the rules of CheckSourcePair.
//
// Outside input: no entity is expanded and no DTD or other file is loaded,
// from the network or anywhere else; a file that declares an entity, is not
// well-formed or is larger than kMaxTbxBytes is refused. An entry without a
// term in one of the languages is a fault, or, with SkipIncompleteEntries, a
// warning added to `warnings` and left out. Throws EGenError at the line of
// the entry (or of the XML fault).
std::vector<TSourcePair> ParseTbxSource(const std::string& text, const std::string& fileName,
                                        const TEditionFile& edition, std::vector<std::string>* warnings = nullptr);

}  // namespace gv::gen
