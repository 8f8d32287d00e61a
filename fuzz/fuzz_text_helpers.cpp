// The text helpers of browsing and searching, each against a model written
// from the rules rather than from the code.
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "edition/TextHelpers.h"
#include "fuzz/FuzzInput.h"

namespace {

using gv::fuzz::Require;

// The folding table, row by row: each row replaces every occurrence of its
// source in the result of the rows before.
const std::array<std::pair<char16_t, std::u16string_view>, 29> kFoldRows{{
    {u'\u00C5', u"A"}, {u'\u00C0', u"A"}, {u'\u00E5', u"a"},  {u'\u00E2', u"a"},  {u'\u00E1', u"a"}, {u'\u00E0', u"a"},
    {u'\u00E3', u"a"}, {u'\u00E7', u"c"}, {u'\u00C9', u"E"},  {u'\u00C8', u"E"},  {u'\u00E8', u"e"}, {u'\u00E9', u"e"},
    {u'\u00EA', u"e"}, {u'\u00EB', u"e"}, {u'\u00CE', u"I"},  {u'\u00EE', u"i"},  {u'\u00EC', u"i"}, {u'\u00ED', u"i"},
    {u'\u00EF', u"i"}, {u'\u00F1', u"n"}, {u'\u00F4', u"o"},  {u'\u00F3', u"o"},  {u'\u00F6', u"o"}, {u'\u00D9', u"U"},
    {u'\u00F9', u"u"}, {u'\u00FB', u"u"}, {u'\u00E6', u"ae"}, {u'\u0153', u"oe"}, {u'\u0161', u"s"},
}};

std::u16string ModelFold(std::u16string text) {
  for (const auto& [source, replacement] : kFoldRows) {
    std::u16string next;
    for (char16_t c : text) {
      if (c == source)
        next += replacement;
      else
        next += c;
    }
    text = std::move(next);
  }
  return text;
}

// Exactly the leading and the trailing run of code units up to 32 go.
std::u16string ModelTrim(const std::u16string& text) {
  std::size_t first = 0;
  while (first < text.size() && text[first] <= 32) ++first;
  if (first == text.size()) return {};
  std::size_t last = text.size() - 1;
  while (text[last] <= 32) --last;
  return text.substr(first, last - first + 1);
}

void CheckFolding(const std::u16string& text) {
  std::vector<std::size_t> sourceIndex{42};  // must be cleared by the call
  const std::u16string mapped = gv::FoldAccents(text, sourceIndex);
  Require(mapped == ModelFold(text), "folding applies the 29 rows of the table and nothing else");
  Require(mapped == gv::FoldAccents(text), "both overloads fold alike");
  Require(sourceIndex.size() == mapped.size(), "one source index per folded character");
  Require(mapped.size() >= text.size() && mapped.size() <= 2 * text.size(), "folding grows by at most one a character");
  for (std::size_t i = 0; i < sourceIndex.size(); ++i) {
    Require(sourceIndex[i] < text.size(), "source index inside the input");
    Require(i == 0 || sourceIndex[i] >= sourceIndex[i - 1], "source indices non-decreasing");
    Require(ModelFold(text.substr(sourceIndex[i], 1)).find(mapped[i]) != std::u16string::npos,
            "a folded character comes from the character its index names");
  }
  if (!text.empty())
    Require(sourceIndex.front() == 0 && sourceIndex.back() == text.size() - 1, "every input character is mapped");
  Require(gv::FoldAccents(mapped) == mapped, "folding twice changes nothing");
}

void CheckLowerCasing(const std::u16string& text) {
  const std::u16string ascii = gv::LowerCaseAscii(text);
  const std::u16string full = gv::LowerCaseFull(text);
  Require(ascii.size() == text.size() && full.size() == text.size(), "lower-casing keeps the length");
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool capital = c >= u'A' && c <= u'Z';
    Require(ascii[i] == (capital ? c + 32 : c), "ASCII lower-casing touches A to Z only");
    if (c < 0x80) Require(full[i] == ascii[i], "both lower-casings agree on ASCII");
    // Simple case mapping of the code unit on its own; a surrogate half maps to itself.
    const UChar32 lower = u_tolower(static_cast<UChar32>(c));
    Require(full[i] == (lower <= 0xFFFF ? static_cast<char16_t>(lower) : c), "full lower-casing is the simple mapping");
  }
  Require(gv::LowerCaseFull(full) == full, "lower-casing twice changes nothing");
}

void CheckTrim(const std::u16string& text) {
  const std::u16string trimmed = gv::Trim(text);
  Require(trimmed == ModelTrim(text), "trimming removes exactly the leading and trailing units of 32 or less");
  Require(gv::Trim(trimmed) == trimmed, "trimming is idempotent");
  if (!trimmed.empty()) {
    Require(trimmed.front() > 32 && trimmed.back() > 32, "no leading or trailing code unit of 32 or less");
    Require(text.find(trimmed) != std::u16string::npos, "the trimmed text is a part of the input");
  }
}

void CheckSearching(const std::u16string& text, const std::u16string& sub, std::uint16_t count) {
  const std::u16string left = gv::LeftPart(text, count);
  Require(left.size() == std::min<std::size_t>(count, text.size()), "LeftPart length");
  Require(text.compare(0, left.size(), left) == 0, "LeftPart is a prefix");

  const std::size_t position = gv::PositionOf(text, sub);
  Require(gv::Contains(text, sub) == (position != 0), "Contains and PositionOf agree");
  if (text.empty() || sub.empty()) {
    Require(position == 0, "nothing is found in or for an empty text");
  } else {
    const std::size_t expected = text.find(sub);
    Require(position == (expected == std::u16string::npos ? 0 : expected + 1), "PositionOf finds the first occurrence");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::fuzz::TFuzzInput in(data, size);
  const std::uint16_t count = in.Word();
  const std::u16string sub = in.ShortText();
  const std::u16string text = in.Rest();

  CheckFolding(text);
  CheckLowerCasing(text);
  CheckTrim(text);
  CheckSearching(text, sub, count);
  CheckSearching(text, gv::LeftPart(text, count), count);
  return 0;
}
