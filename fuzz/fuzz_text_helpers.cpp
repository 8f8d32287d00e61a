// The text helpers of browsing and searching.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "edition/TextHelpers.h"
#include "fuzz/FuzzInput.h"

namespace {

using gv::fuzz::Require;

void CheckFolding(const std::u16string& text) {
  std::vector<std::size_t> sourceIndex{42};  // must be cleared by the call
  const std::u16string mapped = gv::FoldAccents(text, sourceIndex);
  Require(mapped == gv::FoldAccents(text), "both overloads fold alike");
  Require(sourceIndex.size() == mapped.size(), "one source index per folded character");
  Require(mapped.size() >= text.size() && mapped.size() <= 2 * text.size(), "folding grows by at most one a character");
  for (std::size_t i = 0; i < sourceIndex.size(); ++i) {
    Require(sourceIndex[i] < text.size(), "source index inside the input");
    Require(i == 0 || sourceIndex[i] >= sourceIndex[i - 1], "source indices non-decreasing");
  }
  if (!text.empty()) Require(sourceIndex.front() == 0 && sourceIndex.back() == text.size() - 1, "every input character is mapped");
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
  }
  Require(gv::LowerCaseFull(full) == full, "lower-casing twice changes nothing");
}

void CheckTrim(const std::u16string& text) {
  const std::u16string trimmed = gv::Trim(text);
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
