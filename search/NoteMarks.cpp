#include "search/NoteMarks.h"

#include "edition/TextHelpers.h"
#include "edition/UnicodeTables.h"

namespace gv {

namespace {

bool IsWordCharacter(char16_t c) { return c == u'_' || IsLetterOrDigit(c); }

bool AtWordBoundaries(const std::u16string& text, std::size_t start, std::size_t length) {
  const bool startsWord = start == 0 || !IsWordCharacter(text[start - 1]);
  const std::size_t end = start + length;
  const bool endsWord = end >= text.size() || !IsWordCharacter(text[end]);
  return startsWord && endsWord;
}

}  // namespace

std::vector<TMarkRange> FindMarks(const std::u16string& text, const std::u16string& word, const TMarkSearch& search) {
  std::vector<TMarkRange> marks;
  if (word.size() < search.MinWordLength || word.empty()) return marks;

  std::u16string haystack = search.MatchCase ? text : LowerCaseFull(text);
  std::u16string needle = search.MatchCase ? word : LowerCaseFull(word);
  std::vector<std::size_t> sourceIndex;
  std::size_t start = search.StartFrom;
  if (search.IgnoreAccents) {
    haystack = FoldAccents(haystack, sourceIndex);
    needle = FoldAccents(needle);
    // The first folded position that comes from StartFrom or later.
    std::size_t folded = 0;
    while (folded < sourceIndex.size() && sourceIndex[folded] < search.StartFrom) ++folded;
    start = folded;
  }
  while (start < haystack.size()) {
    const std::size_t p = haystack.find(needle, start);
    if (p == std::u16string::npos) break;
    if (!search.WholeWord || AtWordBoundaries(haystack, p, needle.size())) {
      if (search.IgnoreAccents) {
        const std::size_t first = sourceIndex[p];
        const std::size_t last = sourceIndex[p + needle.size() - 1];
        marks.push_back({first, last - first + 1});
      } else {
        marks.push_back({p, needle.size()});
      }
    }
    start = p + 1;
  }
  return marks;
}

}  // namespace gv
