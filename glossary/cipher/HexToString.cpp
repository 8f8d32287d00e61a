#include "glossary/cipher/HexToString.h"

namespace gv {

namespace {

unsigned HexDigit(char16_t c) noexcept
{
    if (c >= u'0' && c <= u'9')
        return static_cast<unsigned>(c - u'0');
    if (c >= u'A' && c <= u'F')
        return static_cast<unsigned>(c - u'A' + 10);
    if (c >= u'a' && c <= u'f')
        return static_cast<unsigned>(c - u'a' + 10);
    return 0;
}

}  // namespace

std::u16string HexToString(std::u16string_view hex)
{
    std::u16string result;
    result.reserve((hex.size() + 1) / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = HexDigit(hex[i]);
        if (i + 1 < hex.size())
            value = value * 16 + HexDigit(hex[i + 1]);
        result += static_cast<char16_t>(value);
    }
    return result;
}

}  // namespace gv
