#pragma once
// Text rules every toolkit follows the same way, whatever the platform.
#include <algorithm>
#include <string>
#include <string_view>

#include "toolkit/Control.h"

namespace gv::tk {

// What cannot show in one line of an edit box.
constexpr bool IsLineBreakOrControl(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// A text as one line of an edit box shows it, however it arrived (typed,
// pasted, dropped or set): a CR LF pair is one space, as is a lone CR or LF,
// a tab, a line or paragraph separator and every other control character
// (C0, DEL, C1). *caret, a position in text, follows the change.
inline std::u16string OneLine(std::u16string_view text, int* caret = nullptr) {
  std::u16string out;
  out.reserve(text.size());
  int newCaret = caret ? *caret : 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      if (caret && static_cast<int>(i) < *caret) --newCaret;  // two units become one
      continue;
    }
    out += IsLineBreakOrControl(c) ? u' ' : c;
  }
  if (caret) *caret = std::clamp(newCaret, 0, static_cast<int>(out.size()));
  return out;
}

// Every line break (CR LF, a lone CR or a lone LF) written as lineBreak.
inline std::u16string WithLineBreaks(std::u16string_view text, std::u16string_view lineBreak) {
  std::u16string out;
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      out += lineBreak;
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Where an anchored control goes when its window's client area grows by
// dx, dy: it keeps its distance to each edge it is anchored to.
constexpr TRect Anchored(TRect bounds, bool right, bool bottom, int dx, int dy) {
  if (right) bounds.Left += dx;
  if (bottom) bounds.Top += dy;
  return bounds;
}

}  // namespace gv::tk
