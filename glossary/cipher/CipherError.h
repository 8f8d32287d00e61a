#pragma once

#include <stdexcept>

namespace gv {

// Misuse of a cipher or hash object. The program never triggers these with
// its built-in settings; they guard against programming errors.
class ECipherError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kMsgCipherNotInitialized = "Cipher not initialized";
inline constexpr const char* kMsgInvalidKeySize = "Invalid key size";
inline constexpr const char* kMsgHashDigestMemory = "Unable to allocate sufficient memory for hash digest";
inline constexpr const char* kMsgHashNotInitialized = "Hash not initialized";

}  // namespace gv
