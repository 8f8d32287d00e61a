#pragma once
#include <string>

namespace gv {

// A cell's text without its bracketed tail, for copying and dragging: cut
// before the first "(" unless the text starts with it. Nothing is trimmed.
std::u16string RemoveBracketed(const std::u16string& strText);

}  // namespace gv
