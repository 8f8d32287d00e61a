#pragma once

#include <string>
#include <string_view>

namespace gv {

// Each pair of hexadecimal digits (either case) becomes one code unit of
// value 0 to 255; with an odd length the last digit is read alone. A
// character that is not a hexadecimal digit counts as the digit 0.
std::u16string HexToString(std::u16string_view hex);

}  // namespace gv
