// Windows builds have no Crypto++: the cross-checks are left out there, and
// a case that still reaches the reference stops the run instead of passing.
#include <cstdio>
#include <cstdlib>

#include "CryptoppReference.h"

namespace gv::test::ref {

namespace {

[[noreturn]] void Unavailable() {
  std::fputs("the Crypto++ reference is not built on this platform\n", stderr);
  std::abort();
}

}  // namespace

std::vector<std::uint8_t> Utf16LeBytes(std::u16string_view) { Unavailable(); }
std::u16string FromUtf16LeBytes(const std::vector<std::uint8_t>&) { Unavailable(); }
std::array<std::uint8_t, 20> Sha1(const std::uint8_t*, std::size_t) { Unavailable(); }
TKey KeyFromPassPhrase(std::u16string_view) { Unavailable(); }
TBlock EncryptBlock(const std::vector<std::uint8_t>&, const TBlock&) { Unavailable(); }
TBlock DecryptBlock(const std::vector<std::uint8_t>&, const TBlock&) { Unavailable(); }
std::vector<std::uint8_t> Cfb8Encrypt(const std::vector<std::uint8_t>&, const TBlock&,
                                      const std::vector<std::uint8_t>&) {
  Unavailable();
}
std::vector<std::uint8_t> Cfb8Decrypt(const std::vector<std::uint8_t>&, const TBlock&,
                                      const std::vector<std::uint8_t>&) {
  Unavailable();
}
std::u16string Base64Encode(const std::vector<std::uint8_t>&) { Unavailable(); }
std::vector<std::uint8_t> Base64Decode(std::u16string_view) { Unavailable(); }
std::u16string EncryptText(std::u16string_view, std::u16string_view) { Unavailable(); }
std::u16string DecryptText(std::u16string_view, std::u16string_view) { Unavailable(); }

}  // namespace gv::test::ref
