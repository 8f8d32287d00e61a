#pragma once
#include <string>
#include <vector>

#include "tools/glossary-gen/EditionFile.h"

namespace gv::gen {

struct TSourcePair {
  std::u16string Term1;
  std::u16string Term2;  // empty in a one-language edition
  std::u16string Note;   // "\n" in the source stands for a line break (CR LF)
  int Line = 0;
};

// Group letter of a term: its first character lower-cased and accent-folded;
// 0 when that is no letter a to z.
char16_t GroupLetterOf(const std::u16string& term);

// Reads a glossary source: UTF-8 (a byte-order mark at the start is allowed),
// one pair a line, `term1<TAB>term2[<TAB>note]`; `#` lines and blank lines
// are skipped. Terms and notes hold no control or format characters, and a
// term has no white space at either end. Throws EGenError naming the line.
std::vector<TSourcePair> ParseGlossarySource(const std::string& text, const std::string& fileName,
                                             const TEditionFile& edition);
std::vector<TSourcePair> ReadGlossarySource(const std::string& path, const TEditionFile& edition);

}  // namespace gv::gen
