#pragma once
// Search-box texts that once broke, or could break, a listing: control
// characters, lone surrogates, direction marks, runs of combining marks, a
// NUL, a byte-order mark and non-characters. Shared by the search suite and
// the window tests, so both levels meet the same texts.
#include <string>
#include <vector>

namespace gv::test {

inline std::vector<std::u16string> HostileTexts() {
  return {std::u16string(u"\x01\x02\x1F", 3),
          u"\xD800",
          u"a\xDC00",
          u"\u200F\u202Ealarm",
          std::u16string(40, u'\u0301'),
          u"a\u0301\u0301\u0301",
          std::u16string(1, u'\0') + u"x",
          u"\uFEFF",
          u"\uFFFF\uFFFE"};
}

}  // namespace gv::test
