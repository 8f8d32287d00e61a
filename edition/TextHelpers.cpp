#include "edition/TextHelpers.h"

#include <algorithm>
#include <array>

#include "edition/UnicodeTables.h"

namespace gv {

std::u16string LeftPart(std::u16string_view text, std::uint16_t count) { return std::u16string(text.substr(0, count)); }

std::u16string LeftPartKeepingPairs(std::u16string_view text, std::uint16_t count) {
  std::size_t n = std::min<std::size_t>(count, text.size());
  const auto high = [](char16_t c) { return c >= 0xD800 && c <= 0xDBFF; };
  const auto low = [](char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
  if (n > 0 && n < text.size() && high(text[n - 1]) && low(text[n])) --n;
  return std::u16string(text.substr(0, n));
}

bool Contains(std::u16string_view text, std::u16string_view subText) { return PositionOf(text, subText) != 0; }

std::size_t PositionOf(std::u16string_view text, std::u16string_view subText) {
  if (text.empty() || subText.empty()) return 0;
  const std::size_t at = text.find(subText);
  return at == std::u16string_view::npos ? 0 : at + 1;
}

namespace {

struct TFoldRow {
  char16_t Source;
  const char16_t* Replacement;
};

// No replacement contains a source character, so one pass gives the same
// result as applying the rows one after another.
constexpr std::array<TFoldRow, 29> kFoldTable{{
    {u'\u00C5', u"A"}, {u'\u00C0', u"A"}, {u'\u00E5', u"a"},  {u'\u00E2', u"a"},  {u'\u00E1', u"a"}, {u'\u00E0', u"a"},
    {u'\u00E3', u"a"}, {u'\u00E7', u"c"}, {u'\u00C9', u"E"},  {u'\u00C8', u"E"},  {u'\u00E8', u"e"}, {u'\u00E9', u"e"},
    {u'\u00EA', u"e"}, {u'\u00EB', u"e"}, {u'\u00CE', u"I"},  {u'\u00EE', u"i"},  {u'\u00EC', u"i"}, {u'\u00ED', u"i"},
    {u'\u00EF', u"i"}, {u'\u00F1', u"n"}, {u'\u00F4', u"o"},  {u'\u00F3', u"o"},  {u'\u00F6', u"o"}, {u'\u00D9', u"U"},
    {u'\u00F9', u"u"}, {u'\u00FB', u"u"}, {u'\u00E6', u"ae"}, {u'\u0153', u"oe"}, {u'\u0161', u"s"},
}};

const char16_t* FoldOf(char16_t c) {
  if (c < 0xC0) return nullptr;
  for (const TFoldRow& row : kFoldTable)
    if (row.Source == c) return row.Replacement;
  return nullptr;
}

}  // namespace

std::u16string FoldAccents(std::u16string_view text) {
  std::u16string result;
  result.reserve(text.size());
  for (char16_t c : text) {
    if (const char16_t* folded = FoldOf(c))
      result += folded;
    else
      result += c;
  }
  return result;
}

std::u16string FoldAccents(std::u16string_view text, std::vector<std::size_t>& sourceIndex) {
  std::u16string result;
  result.reserve(text.size());
  sourceIndex.clear();
  sourceIndex.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (const char16_t* folded = FoldOf(text[i])) {
      for (const char16_t* c = folded; *c; ++c) {
        result += *c;
        sourceIndex.push_back(i);
      }
    } else {
      result += text[i];
      sourceIndex.push_back(i);
    }
  }
  return result;
}

std::u16string LowerCaseAscii(std::u16string_view text) {
  std::u16string result(text);
  for (char16_t& c : result)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + (u'a' - u'A'));
  return result;
}

std::u16string LowerCaseFull(std::u16string_view text) {
  std::u16string result(text);
  for (char16_t& c : result) {
    if (c < 0x80) {
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + (u'a' - u'A'));
      continue;
    }
    c = SimpleLowerCase(c);
  }
  return result;
}

std::u16string Trim(std::u16string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && text[first] <= 32) ++first;
  while (last > first && text[last - 1] <= 32) --last;
  return std::u16string(text.substr(first, last - first));
}

std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to) {
  std::u16string result;
  result.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t at = from.empty() ? std::u16string_view::npos : text.find(from, pos);
    if (at == std::u16string_view::npos) break;
    result.append(text.substr(pos, at - pos));
    result.append(to);
    pos = at + from.size();
  }
  result.append(text.substr(pos));
  return result;
}

}  // namespace gv
