// Runs full searches through the program's own search code (over the fake
// controls of its tests) on the shipped edition, for the test of the
// matching model: each input line "WHOLE CASE ACCENTS LANG1 LANG2<TAB>TEXT"
// (the options 1 or 0) prints "COUNT LABEL<TAB>MESSAGE BOX", either empty.
#include <iostream>
#include <string>

#include "SearchHarness.h"

namespace {

std::u16string FromUtf8(const std::string& in) {
  std::u16string out;
  for (std::size_t i = 0; i < in.size();) {
    const auto c = static_cast<unsigned char>(in[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
    for (int k = 1; k < n && i + k < in.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(in[i + k]) & 0x3F);
    i += static_cast<std::size_t>(n);
    if (cp >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string ToUtf8(const std::u16string& in) {
  std::string out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    char32_t cp = in[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < in.size()) cp = 0x10000 + ((cp - 0xD800) << 10) + (in[++i] - 0xDC00);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    const auto tab = line.find('\t');
    if (tab != 9) return 2;  // "W C A 1 2", then the tab
    gv::test::TSearchHarness h(gv::ShippedEdition());
    h.chkWholeWordsOnly.SetChecked(line[0] == '1');
    h.chkCaseSensitive.SetChecked(line[2] == '1');
    h.chkIgnoreAccents.SetChecked(line[4] == '1');
    h.chkSearchInLang1.SetChecked(line[6] == '1');
    h.chkSearchInLang2.SetChecked(line[8] == '1');
    const std::size_t boxes = h.Application.Boxes.size();
    h.Search(FromUtf8(line.substr(tab + 1)));
    std::cout << ToUtf8(h.Label()) << '\t'
              << (h.Application.Boxes.size() > boxes ? ToUtf8(h.Application.Boxes.back()) : "") << '\n';
  }
  return 0;
}
