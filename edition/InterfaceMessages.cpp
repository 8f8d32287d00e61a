#include "edition/InterfaceMessages.h"

namespace gv {

std::u16string DecimalText(long long value) {
  const std::string narrow = std::to_string(value);
  return std::u16string(narrow.begin(), narrow.end());
}

TInterfaceMessages ComposeInterfaceMessages(const TInterfaceTexts& table, const TEditionSettings& settings) {
  TInterfaceMessages m;
  m.MsgMinSearchLength = table.MinLengthText1 + DecimalText(settings.MinSearchLength) + table.MinLengthText2;
  m.MsgMatches = table.MatchesWord;
  m.MsgMatch = table.MatchWord;
  m.MsgTooManyMatches = table.TooManyText1 + DecimalText(settings.MaxResults) + table.TooManyText2;
  m.MsgNoMatches = table.NoMatchesText;
  return m;
}

}  // namespace gv
