// Runs full searches through the program's own search code (over the fake
// controls of its tests) on the shipped edition, for the test of the
// matching model: each input line "WHOLE CASE ACCENTS LANG1 LANG2<TAB>TEXT"
// (the options 1 or 0) prints "COUNT LABEL<TAB>MESSAGE BOX", either empty.
#include <iostream>
#include <string>

#include "SearchHarness.h"
#include "tools/glossary-gen/Utf8.h"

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
    const auto text = gv::gen::Utf8ToUtf16(line.substr(tab + 1));
    if (!text) return 2;
    h.Search(*text);
    std::cout << gv::gen::Utf16ToUtf8(h.Label()) << '\t'
              << (h.Application.Boxes.size() > boxes ? gv::gen::Utf16ToUtf8(h.Application.Boxes.back()) : "") << '\n';
  }
  return 0;
}
