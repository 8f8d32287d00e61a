#pragma once
#include <string>

#include "edition/EditionSettings.h"
#include "edition/InterfaceTexts.h"

namespace gv {

// The about panel's memo, which the installer's licence page repeats: the
// terms of use, a blank line, then the warranty. A free edition has no terms
// to agree to, so it shows the warranty alone.
inline std::u16string AboutMemoText(const TEditionSettings& settings, const TInterfaceTexts& texts) {
  std::u16string memo = settings.FreeEdition == 1 ? u"" : texts.TermsText1 + texts.TermsText2 + u"\r\n\r\n";
  return memo + texts.WarrantyText1 + texts.WarrantyText2;
}

}  // namespace gv
