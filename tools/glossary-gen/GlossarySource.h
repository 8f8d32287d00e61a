#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/glossary-gen/EditionFile.h"

namespace gv::gen {

struct TSourcePair {
  std::u16string Term1;
  std::u16string Term2;  // empty in a one-language edition
  std::u16string Note;   // line breaks as CR LF ("\n" in a TSV source)
  int Line = 0;          // where the source gives the pair
};

// Group letter of a term: its first character lower-cased and accent-folded;
// 0 when that is no letter a to z.
char16_t GroupLetterOf(const std::u16string& term);

// Reads a glossary source: UTF-8 (a byte-order mark at the start is allowed),
// one pair a line, `term1<TAB>term2[<TAB>note]`; `#` lines and blank lines
// are skipped. Terms and notes hold no control or format characters, and a
// term has no white space at either end. Throws EGenError naming the line.
// The rules every pair keeps, whatever source it comes from: terms that
// begin with a letter a to z, keep within the [Build] lengths and hold no
// control or format character or white space at either end; a language-2
// term exactly in two-language editions; notes only in editions with notes.
// Throws EGenError at the pair's line.
void CheckSourcePair(const TSourcePair& pair, const TEditionFile& edition, const std::string& fileName);

// The pairs a source has given so far: a pair given twice is a fault.
class TSeenPairs {
 public:
  void Add(const TSourcePair& pair, const std::string& fileName);

 private:
  std::set<std::pair<std::u16string, std::u16string>> pairs_;
};

std::vector<TSourcePair> ParseGlossarySource(const std::string& text, const std::string& fileName,
                                             const TEditionFile& edition);

// Reads the glossary source at path with the reader its name asks for: a
// .tbx file as TBX (TbxSource.h), anything else as TSV. Warnings (entries a
// TBX source leaves out) are added to `warnings`.
std::vector<TSourcePair> ReadGlossarySource(const std::string& path, const TEditionFile& edition,
                                            std::vector<std::string>* warnings = nullptr);

}  // namespace gv::gen
