#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace gv {

struct TMarkRange {
  std::size_t Start;
  std::size_t Length;
  bool operator==(const TMarkRange&) const = default;
};

struct TMarkSearch {
  bool WholeWord = false;      // the match must start and end at word boundaries
  bool MatchCase = false;      // otherwise both sides are lower-cased
  bool IgnoreAccents = false;  // both sides folded; ranges still refer to the original text
  std::size_t StartFrom = 0;   // first position searched
  std::size_t MinWordLength = 3;
};

// Every occurrence of word in text from StartFrom on, overlapping ones
// included (the next search starts one past the last find). Ranges are in
// the original text, also when folding changed its length (æ, œ).
std::vector<TMarkRange> FindMarks(const std::u16string& text, const std::u16string& word, const TMarkSearch& search);

}  // namespace gv
