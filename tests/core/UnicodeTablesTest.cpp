#include "edition/UnicodeTables.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace gv {
namespace {

std::string Hex(char16_t c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// Cases where a table built wrongly (ranges, fields, the plane's end) shows.
TEST(UnicodeTables, LowerCaseMappings) {
  const struct {
    char16_t From, To;
  } cases[] = {
      {u'A', u'a'},
      {u'Z', u'z'},
      {u'a', u'a'},
      {u'@', u'@'},
      {u'\u00C9', u'\u00E9'},
      {u'\u00DE', u'\u00FE'},
      {u'\u00DF', u'\u00DF'},
      {u'\u0130', u'i'},
      {u'\u0178', u'\u00FF'},
      {u'\u03A3', u'\u03C3'},
      {u'\u03C2', u'\u03C2'},
      {u'\u0414', u'\u0434'},
      {u'\u1E9E', u'\u00DF'},
      {u'\u2126', u'\u03C9'},
      {u'\u212A', u'k'},
      {u'\u2160', u'\u2170'},
      {u'\uFF21', u'\uFF41'},
      {u'\uFF3A', u'\uFF5A'},
      {char16_t{0xD801}, char16_t{0xD801}},
      {char16_t{0xDC00}, char16_t{0xDC00}},
      {u'\uFFFF', u'\uFFFF'},
      {u'\u0000', u'\u0000'},
  };
  for (const auto& c : cases) EXPECT_EQ(Hex(SimpleLowerCase(c.From)), Hex(c.To)) << Hex(c.From);
}

TEST(UnicodeTables, LettersAndDecimalDigits) {
  const struct {
    char16_t C;
    bool Expected;
  } cases[] = {
      {u'a', true},
      {u'Z', true},
      {u'0', true},
      {u'9', true},
      {u'_', false},
      {u' ', false},
      {u'-', false},
      {u'\u00A0', false},
      {u'\u00AA', true},
      {u'\u00B2', false},
      {u'\u00D7', false},
      {u'\u00E9', true},
      {u'\u0663', true},
      {u'\u02B0', true},
      {u'\u0300', false},
      {u'\u2160', false},
      {u'\u3400', true},
      {u'\u4DBF', true},
      {u'\u4E00', true},
      {u'\u9FFF', true},
      {u'\uAC00', true},
      {u'\uD7A3', true},
      {u'\uD7A4', false},
      {char16_t{0xD800}, false},
      {char16_t{0xDFFF}, false},
      {u'\uE000', false},
      {u'\uFF10', true},
      {u'\uFFFF', false},
      {u'\u0000', false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsLetterOrDigit(c.C), c.Expected) << Hex(c.C);
}

TEST(UnicodeTables, NameTheirVersion) { EXPECT_STREQ(UnicodeTablesVersion(), GV_UNICODE_VERSION); }

}  // namespace
}  // namespace gv
