#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text helpers shared by browsing, searching and the notes panel. A character
// is one UTF-16 code unit; positions count from 1 and 0 means "not found".
namespace gv {

// The first count characters; the whole text when it is not longer.
std::u16string LeftPart(std::u16string_view text, std::uint16_t count);

// The same, one character shorter when the cut would part a surrogate pair:
// a high surrogate whose low partner lies beyond count is left out too.
std::u16string LeftPartKeepingPairs(std::u16string_view text, std::uint16_t count);

// False when either text is empty.
bool Contains(std::u16string_view text, std::u16string_view subText);

// 1-based position of the first occurrence; 0 when none or either text is empty.
std::size_t PositionOf(std::u16string_view text, std::u16string_view subText);

// Replaces the 29 accented characters of the folding table (æ and œ become two
// letters, so the text can grow). Capitals fold to capitals.
std::u16string FoldAccents(std::u16string_view text);

// The same, also giving for each character of the result the index of the
// character of text it came from (æ and œ give two characters from one).
std::u16string FoldAccents(std::u16string_view text, std::vector<std::size_t>& sourceIndex);

// A to Z only; accented capitals stay as they are.
std::u16string LowerCaseAscii(std::u16string_view text);

// Unicode simple case mapping, one code unit at a time: the length never changes.
std::u16string LowerCaseFull(std::u16string_view text);

// Removes leading and trailing code units of 32 or less (space and controls);
// a no-break space stays.
std::u16string Trim(std::u16string_view text);

// Every occurrence of from replaced by to (from must not be empty).
std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to);

}  // namespace gv
