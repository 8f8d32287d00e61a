#include "tools/glossary-gen/GlossarySource.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <cstdio>

#include "edition/TextHelpers.h"
#include "tools/glossary-gen/GenError.h"
#include "tools/glossary-gen/InputFile.h"
#include "tools/glossary-gen/TbxSource.h"
#include "tools/glossary-gen/Utf8.h"

namespace gv::gen {

char16_t GroupLetterOf(const std::u16string& term) {
  if (term.empty()) return 0;
  const std::u16string key = FoldAccents(LowerCaseFull(term.substr(0, 1)));
  return key[0] >= u'a' && key[0] <= u'z' ? key[0] : 0;
}

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> columns(1);
  for (char c : line) {
    if (c == '\t')
      columns.emplace_back();
    else
      columns.back() += c;
  }
  return columns;
}

std::string CodePointName(UChar32 c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

// Characters a reader cannot see or that change how the text around them is
// shown: controls (DEL and U+0085 among them), format characters such as the
// bidirectional overrides and the soft hyphen, and the line and paragraph
// separators.
bool IsHiddenCharacter(UChar32 c) {
  switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return true;
    default:
      return false;
  }
}

bool IsSpace(UChar32 c) { return u_isUWhiteSpace(c) || u_charType(c) == U_SPACE_SEPARATOR; }

void CheckCharacters(const std::u16string& text, const char* what, const std::string& file, int line) {
  for (std::size_t i = 0; i < text.size();) {
    UChar32 c;
    U16_NEXT(text.data(), i, text.size(), c);
    if (IsHiddenCharacter(c))
      throw EGenError(
          file, line,
          std::string(what) + " holds " + CodePointName(c) + ", a control or format character that has no place in it");
  }
}

// A note's line breaks are CR LF; between them it keeps the rules of any text.
void CheckNoteCharacters(const std::u16string& note, const std::string& file, int line) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = note.find(u"\r\n", start);
    CheckCharacters(note.substr(start, end == std::u16string::npos ? end : end - start), "note", file, line);
    if (end == std::u16string::npos) return;
    start = end + 2;
  }
}

void CheckTerm(const std::u16string& term, int maxLength, const char* what, const TEditionFile& edition,
               const std::string& file, int line) {
  if (term.empty()) throw EGenError(file, line, std::string("empty ") + what);
  CheckCharacters(term, what, file, line);
  if (IsSpace(term.front()) || IsSpace(term.back()))
    throw EGenError(file, line, std::string(what) + " has leading or trailing white space");
  if (static_cast<int>(term.size()) < edition.Checks.MinTermLength)
    throw EGenError(
        file, line,
        std::string(what) + " shorter than " + std::to_string(edition.Checks.MinTermLength) + " characters");
  if (static_cast<int>(term.size()) > maxLength)
    throw EGenError(file, line, std::string(what) + " longer than " + std::to_string(maxLength) + " characters");
  if (GroupLetterOf(term) == 0) throw EGenError(file, line, std::string(what) + " does not begin with a letter a to z");
}

std::u16string NoteText(const std::u16string& raw) { return ReplaceAll(raw, u"\\n", u"\r\n"); }

// One line's pair, its characters and columns checked; the rules of the
// texts themselves are CheckSourcePair's.
TSourcePair ParseSourceLine(const std::string& line, int lineNo, const std::string& fileName, bool bilingual) {
  for (char c : line) {
    if (c == '\r') throw EGenError(fileName, lineNo, "carriage return inside a line (save the file with LF line ends)");
    if (static_cast<unsigned char>(c) < 32 && c != '\t')
      throw EGenError(fileName, lineNo, "control character inside a text");
  }
  const std::vector<std::string> columns = SplitTabs(line);
  if (columns.size() < 2 && bilingual)
    throw EGenError(fileName, lineNo, "expected 2 or 3 tab-separated columns, found 1");
  if (columns.size() > 3)
    throw EGenError(fileName, lineNo, "expected 2 or 3 tab-separated columns, found " + std::to_string(columns.size()));
  std::vector<std::u16string> texts;
  for (const std::string& column : columns) {
    auto converted = Utf8ToUtf16(column);
    if (!converted) throw EGenError(fileName, lineNo, "invalid UTF-8");
    texts.push_back(std::move(*converted));
  }
  TSourcePair pair;
  pair.Line = lineNo;
  pair.Term1 = texts[0];
  if (texts.size() > 1) pair.Term2 = texts[1];
  if (texts.size() > 2) pair.Note = NoteText(texts[2]);
  return pair;
}

}  // namespace

void CheckSourcePair(const TSourcePair& pair, const TEditionFile& edition, const std::string& fileName) {
  const int line = pair.Line;
  CheckNoteCharacters(pair.Note, fileName, line);
  CheckTerm(pair.Term1, edition.Checks.MaxTermLength1, "language-1 term", edition, fileName, line);
  if (edition.Settings.Bilingual())
    CheckTerm(pair.Term2, edition.Checks.MaxTermLength2, "language-2 term", edition, fileName, line);
  else if (!pair.Term2.empty())
    throw EGenError(fileName, line, "a one-language edition has no language-2 term (leave the column empty)");
  if (!pair.Note.empty() && !edition.Settings.HasNotes)
    throw EGenError(fileName, line, "a note in an edition without notes");
}

void TSeenPairs::Add(const TSourcePair& pair, const std::string& fileName) {
  if (!pairs_.insert({pair.Term1, pair.Term2}).second)
    throw EGenError(fileName, pair.Line, "this pair is written twice");
}

std::vector<TSourcePair> ParseGlossarySource(const std::string& source, const std::string& fileName,
                                             const TEditionFile& edition) {
  const std::string text = WithoutByteOrderMark(source);
  std::vector<TSourcePair> pairs;
  TSeenPairs seen;
  std::size_t start = 0;
  int lineNo = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    TSourcePair pair = ParseSourceLine(line, lineNo, fileName, edition.Settings.Bilingual());
    CheckSourcePair(pair, edition, fileName);
    seen.Add(pair, fileName);
    pairs.push_back(std::move(pair));
  }
  return pairs;
}

std::vector<TSourcePair> ReadGlossarySource(const std::string& path, const TEditionFile& edition,
                                            std::vector<std::string>* warnings) {
  if (IsTbxSource(std::u16string(path.begin(), path.end())))
    return ParseTbxSource(ReadRegularFile(path, kMaxTbxBytes), path, edition, warnings);
  return ParseGlossarySource(ReadRegularFile(path), path, edition);
}

}  // namespace gv::gen
