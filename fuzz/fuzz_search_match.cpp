// The full search's needle and haystack, note marks and the copied cell text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "edition/TextHelpers.h"
#include "fuzz/FuzzInput.h"
#include "search/CellText.h"
#include "search/NoteMarks.h"
#include "search/SearchText.h"

namespace {

using gv::fuzz::Require;

bool HasNone(const std::u16string& text, std::u16string_view characters) {
  return text.find_first_of(characters) == std::u16string::npos;
}

// Lower-casing comes first, so that capitals outside the folding table (such
// as the acute A) are folded too; needle and haystack get the same steps.
std::u16string CaseAndAccents(std::u16string text, const gv::TSearchOptions& o) {
  if (!o.CaseSensitive) text = gv::LowerCaseFull(text);
  if (o.IgnoreAccents) text = gv::FoldAccents(text);
  return text;
}

std::u16string ModelNeedle(const std::u16string& searchText, const gv::TSearchOptions& o) {
  return CaseAndAccents(o.WholeWordsOnly ? u" " + searchText + u" " : searchText, o);
}

std::u16string ModelHaystack(const gv::THaystackParts& parts, const gv::TSearchOptions& o) {
  std::u16string joined;
  if (parts.SearchLang1) joined += u" " + std::u16string(parts.Lang1) + u" ";
  if (parts.SearchLang2) joined += u" " + std::u16string(parts.Lang2) + u" ";
  if (parts.SearchNote) joined += u" " + std::u16string(parts.Note) + u" ";
  if (o.WholeWordsOnly) {
    // One step after the other: "-" and "_" first, so ",-" ends as one space.
    std::replace(joined.begin(), joined.end(), u'-', u' ');
    std::replace(joined.begin(), joined.end(), u'_', u' ');
    for (std::size_t at = joined.find(u", "); at != std::u16string::npos; at = joined.find(u", ", at + 1))
      joined.replace(at, 2, u" ");
  }
  return CaseAndAccents(joined, o);
}

void CheckSearchText(const std::u16string& searchText, const gv::THaystackParts& parts) {
  std::u16string haystack = u"left over from the last entry";
  for (int options = 0; options < 8; ++options) {
    gv::TSearchOptions o;
    o.WholeWordsOnly = (options & 1) != 0;
    o.CaseSensitive = (options & 2) != 0;
    o.IgnoreAccents = (options & 4) != 0;
    const std::u16string needle = gv::PrepareNeedle(searchText, o);
    gv::PrepareHaystack(parts, o, haystack);
    Require(needle.size() >= searchText.size() + (o.WholeWordsOnly ? 2 : 0), "the needle keeps every character");
    Require(needle == ModelNeedle(searchText, o), "the needle is wrapped, lower-cased, then folded");
    Require(haystack == ModelHaystack(parts, o), "the haystack is joined, spaced, lower-cased, then folded");
    // Without case, an upper-case search text is the same search as its lower-case form.
    if (!o.CaseSensitive)
      Require(needle == gv::PrepareNeedle(gv::LowerCaseFull(searchText), o),
              "case does not change a case-blind needle");
    std::size_t joined = 0;
    for (auto [text, on] : {std::pair{parts.Lang1, parts.SearchLang1}, std::pair{parts.Lang2, parts.SearchLang2},
                            std::pair{parts.Note, parts.SearchNote}})
      if (on) joined += text.size() + 2;
    Require(haystack.size() <= 2 * joined, "the haystack is built from the switched-on parts only");
    if (!o.IgnoreAccents && !o.WholeWordsOnly) Require(haystack.size() == joined, "joining adds two spaces a part");

    // Lower-casing and folding work character by character, so a term that
    // holds the search text still holds it after preparing both.
    if (parts.SearchLang1 && !o.WholeWordsOnly && gv::Contains(parts.Lang1, searchText))
      Require(gv::Contains(haystack, needle), "a contained search text is found");
    if (parts.SearchLang2 && o.WholeWordsOnly && parts.Lang2 == searchText && !searchText.empty() &&
        HasNone(searchText, u"-_,"))
      Require(gv::Contains(haystack, needle), "a whole term is found as a whole word");
  }
}

void CheckMarks(const std::u16string& text, const std::u16string& word, std::uint8_t flags, std::uint8_t startFrom) {
  gv::TMarkSearch search;
  search.WholeWord = (flags & 1) != 0;
  search.MatchCase = (flags & 2) != 0;
  search.IgnoreAccents = (flags & 4) != 0;
  search.MinWordLength = (flags >> 3) % 5;
  search.StartFrom = startFrom;
  const std::vector<gv::TMarkRange> marks = gv::FindMarks(text, word, search);
  if (word.size() < search.MinWordLength || word.empty()) Require(marks.empty(), "a too-short word marks nothing");
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const gv::TMarkRange& m = marks[i];
    Require(m.Length > 0, "a mark is not empty");
    Require(m.Start >= search.StartFrom, "a mark starts at StartFrom or later");
    Require(m.Start < text.size() && m.Length <= text.size() - m.Start, "a mark lies inside the text");
    Require(i == 0 || m.Start >= marks[i - 1].Start, "marks in text order");
    // The marked part of the original text, prepared like the search, holds the word.
    const std::u16string marked = text.substr(m.Start, m.Length);
    auto prepare = [&search](const std::u16string& t) {
      const std::u16string cased = search.MatchCase ? t : gv::LowerCaseFull(t);
      return search.IgnoreAccents ? gv::FoldAccents(cased) : cased;
    };
    Require(gv::Contains(prepare(marked), prepare(word)), "the marked text holds the word");
    if (!search.IgnoreAccents) {
      Require(m.Length == word.size(), "without folding a mark is as long as the word");
      if (search.MatchCase) Require(text.compare(m.Start, m.Length, word) == 0, "a case-sensitive mark is the word");
    }
  }
  if (!search.WholeWord && !search.MatchCase && !search.IgnoreAccents && word.size() >= search.MinWordLength &&
      !word.empty()) {
    // Every case-blind occurrence from StartFrom on is marked.
    const std::u16string lowerText = gv::LowerCaseFull(text);
    const std::u16string lowerWord = gv::LowerCaseFull(word);
    std::size_t expected = 0;
    for (std::size_t p = lowerText.find(lowerWord, search.StartFrom); p != std::u16string::npos;
         p = lowerText.find(lowerWord, p + 1))
      ++expected;
    Require(marks.size() == expected, "every occurrence is marked");
  }
}

void CheckCellText(const std::u16string& text) {
  const std::u16string cell = gv::RemoveBracketed(text);
  Require(text.compare(0, cell.size(), cell) == 0, "the cell text is a prefix of the input");
  if (!text.empty() && text.front() == u'(') {
    Require(cell == text, "a text that starts with a bracket stays whole");
  } else {
    Require(cell.find(u'(') == std::u16string::npos, "nothing from the first bracket on");
    Require(cell.size() == std::min(text.size(), text.find(u'(')), "cut right before the first bracket");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::fuzz::TFuzzInput in(data, size);
  const std::uint8_t flags = in.Byte();
  const std::uint8_t startFrom = in.Byte();
  const std::u16string searchText = in.ShortText();
  const std::u16string lang1 = in.ShortText();
  const std::u16string lang2 = in.ShortText();
  const std::u16string note = in.Rest();

  gv::THaystackParts parts;
  parts.Lang1 = lang1;
  parts.Lang2 = lang2;
  parts.Note = note;
  parts.SearchLang1 = (flags & 1) != 0;
  parts.SearchLang2 = (flags & 2) != 0;
  parts.SearchNote = (flags & 4) != 0;
  CheckSearchText(searchText, parts);

  CheckMarks(note, searchText, flags, startFrom);
  CheckMarks(lang1, lang2, static_cast<std::uint8_t>(flags >> 3), startFrom);
  CheckCellText(lang1);
  CheckCellText(note);
  return 0;
}
