#pragma once
#include <cstddef>

// The generated tables behind UnicodeTables.h; ascending, without overlaps.
namespace gv::unicode_data {

struct TCodeRange {
  char16_t First, Last;
};

struct TLowerPair {
  char16_t From, To;
};

extern const char kVersion[];
extern const TCodeRange kLetterOrDigit[];
extern const std::size_t kLetterOrDigitCount;
extern const TLowerPair kLower[];
extern const std::size_t kLowerCount;

}  // namespace gv::unicode_data
