#pragma once
#include <string>

#include "edition/EditionSettings.h"
#include "edition/InterfaceTexts.h"

namespace gv {

// The five messages of the active interface, rewritten whole by every
// interface load (never composed at the moment they are shown).
struct TInterfaceMessages {
  std::u16string MsgMinSearchLength;
  std::u16string MsgMatches;
  std::u16string MsgMatch;
  std::u16string MsgTooManyMatches;
  std::u16string MsgNoMatches;
};

TInterfaceMessages ComposeInterfaceMessages(const TInterfaceTexts& table, const TEditionSettings& settings);

// Plain decimal, no separators.
std::u16string DecimalText(long long value);

}  // namespace gv
