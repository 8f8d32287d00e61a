// The generated tables against ICU, the oracle, over the whole plane.
#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "edition/UnicodeTables.h"

namespace gv {
namespace {

std::string Hex(unsigned c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "U+%04X", c);
  return buffer;
}

std::string IcuUnicodeVersion() {
  UVersionInfo version;
  u_getUnicodeVersion(version);
  char text[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(version, text);
  return text;
}

TEST(UnicodeTablesAgainstIcu, EveryBmpCodePointAgrees) {
  std::string differences;
  int count = 0;
  for (unsigned c = 0; c <= 0xFFFF; ++c) {
    const auto unit = static_cast<char16_t>(c);
    const UChar32 lower = u_tolower(static_cast<UChar32>(c));
    const unsigned expectedLower = lower >= 0 && lower <= 0xFFFF ? static_cast<unsigned>(lower) : c;
    const bool lowerDiffers = SimpleLowerCase(unit) != expectedLower;
    const bool classDiffers = IsLetterOrDigit(unit) != static_cast<bool>(u_isalnum(static_cast<UChar32>(c)));
    if (!lowerDiffers && !classDiffers) continue;
    if (++count <= 40)
      differences += Hex(c) +
                     (lowerDiffers ? " lower case: tables " + Hex(SimpleLowerCase(unit)) + ", ICU " + Hex(expectedLower)
                                   : std::string()) +
                     (classDiffers ? " letter or digit: tables " + std::to_string(IsLetterOrDigit(unit)) : "") + "\n";
  }
  EXPECT_EQ(count, 0) << "tables from Unicode " << UnicodeTablesVersion() << ", ICU " << U_ICU_VERSION << " of Unicode "
                      << IcuUnicodeVersion() << "; the first differences:\n"
                      << differences;
}

}  // namespace
}  // namespace gv
