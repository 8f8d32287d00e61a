#pragma once

#include <cstddef>
#include <cstdint>

namespace gv {

// Fills memory through a volatile pointer so the stores survive optimisation
// even when the buffer is released right afterwards.
void SecureFill(void* data, std::size_t size, std::uint8_t value) noexcept;

}  // namespace gv
