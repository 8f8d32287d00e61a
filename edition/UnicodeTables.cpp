#include "edition/UnicodeTables.h"

#include <algorithm>

#include "edition/UnicodeTableData.h"

namespace gv {

using unicode_data::TCodeRange;
using unicode_data::TLowerPair;

char16_t SimpleLowerCase(char16_t c) {
  const TLowerPair* begin = unicode_data::kLower;
  const TLowerPair* end = begin + unicode_data::kLowerCount;
  const TLowerPair* at = std::lower_bound(begin, end, c, [](const TLowerPair& p, char16_t v) { return p.From < v; });
  return at != end && at->From == c ? at->To : c;
}

bool IsLetterOrDigit(char16_t c) {
  const TCodeRange* begin = unicode_data::kLetterOrDigit;
  const TCodeRange* end = begin + unicode_data::kLetterOrDigitCount;
  // The first range that ends at or after c; c is in it when it starts there or before.
  const TCodeRange* at = std::lower_bound(begin, end, c, [](const TCodeRange& r, char16_t v) { return r.Last < v; });
  return at != end && at->First <= c;
}

const char* UnicodeTablesVersion() { return unicode_data::kVersion; }

}  // namespace gv
