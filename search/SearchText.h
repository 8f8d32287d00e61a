#pragma once
#include <string>
#include <string_view>

namespace gv {

struct TSearchOptions {
  bool WholeWordsOnly = false;
  bool CaseSensitive = false;
  bool IgnoreAccents = false;
};

// The search text as the full search looks for it: spaces around it for
// whole words, then lower-cased, then folded.
std::u16string PrepareNeedle(std::u16string_view searchText, const TSearchOptions& options);

// The texts of one entry joined for searching, each wrapped in spaces, always
// in the order language 1, language 2, note; only those switched on take part.
struct THaystackParts {
  std::u16string_view Lang1;
  std::u16string_view Lang2;
  std::u16string_view Note;
  bool SearchLang1 = true;
  bool SearchLang2 = true;
  bool SearchNote = false;
};

// Builds the haystack into out (reusing its storage): joined, with hyphens,
// underscores and comma-space pairs turned into spaces for whole words, then
// lower-cased and folded like the needle.
void PrepareHaystack(const THaystackParts& parts, const TSearchOptions& options, std::u16string& out);

}  // namespace gv
