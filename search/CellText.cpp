#include "search/CellText.h"

#include "edition/TextHelpers.h"

namespace gv {

std::u16string RemoveBracketed(const std::u16string& strText) {
  const std::size_t p = PositionOf(strText, u"(");
  return p > 1 ? strText.substr(0, p - 1) : strText;
}

}  // namespace gv
