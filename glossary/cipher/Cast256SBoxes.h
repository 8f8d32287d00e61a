#pragma once

#include <array>
#include <cstdint>

namespace gv::cast256 {

using TSBox = std::array<std::uint32_t, 256>;

// The four CAST-128 boxes that CAST-256 uses; S1 is indexed by the most
// significant byte of the round input, S4 by the least significant.
extern const TSBox S1;
extern const TSBox S2;
extern const TSBox S3;
extern const TSBox S4;

}  // namespace gv::cast256
