#include "search/SearchText.h"

#include "edition/TextHelpers.h"

namespace gv {

std::u16string PrepareNeedle(std::u16string_view searchText, const TSearchOptions& options) {
  std::u16string needle =
      options.WholeWordsOnly ? u" " + std::u16string(searchText) + u" " : std::u16string(searchText);
  if (!options.CaseSensitive) needle = LowerCaseFull(needle);
  if (options.IgnoreAccents) needle = FoldAccents(needle);
  return needle;
}

void PrepareHaystack(const THaystackParts& parts, const TSearchOptions& options, std::u16string& out) {
  out.clear();
  auto append = [&out](std::u16string_view text) {
    out += u' ';
    out += text;
    out += u' ';
  };
  if (parts.SearchLang1) append(parts.Lang1);
  if (parts.SearchLang2) append(parts.Lang2);
  if (parts.SearchNote) append(parts.Note);
  if (options.WholeWordsOnly) {
    for (char16_t& c : out)
      if (c == u'-' || c == u'_') c = u' ';
    out = ReplaceAll(out, u", ", u" ");
  }
  if (!options.CaseSensitive) out = LowerCaseFull(out);
  if (options.IgnoreAccents) out = FoldAccents(out);
}

}  // namespace gv
