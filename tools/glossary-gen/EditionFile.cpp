#include "tools/glossary-gen/EditionFile.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include "glossary/cipher/Bytes.h"
#include "tools/glossary-gen/GenError.h"
#include "tools/glossary-gen/InputFile.h"
#include "tools/glossary-gen/Utf8.h"

namespace gv::gen {

namespace {

std::string TrimAscii(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return s.substr(a, b - a);
}

// The values each number may take; anything else is a fault in the edition,
// never a value to wrap or clamp.
struct TRange {
  const char* Key;
  long long Min;
  long long Max;
};

constexpr TRange kRanges[] = {
    {"NumbOfLanguages", 1, 2},       {"FreeEdition", 0, 1},           {"HasNotes", 0, 1},
    {"ShowIgnoreAccents", 0, 1},     {"NotesAreDefinitions", 0, 1},   {"SearchInNotesAvailable", 0, 1},
    {"SearchInNotesOptional", 0, 1}, {"CompactOptions", 0, 1},        {"ShowSearchProgress", 0, 1},
    {"Lang2NameWidthA", 1, 1000},    {"Lang1NameWidthB", 1, 1000},    {"NotesEditWidth", 1, 1000},
    {"NotesPanelWidth", 1, 1000},    {"LangNameWidth", 1, 1000},      {"SearchButtonWidth", 1, 1000},
    {"MaxResults", 1, 1000000},      {"MaxSearchLength", 1, 1000},    {"MinSearchLength", 1, 1000},
    {"SameAsTableA", 0, 1},          {"ExpectedEntries", 1, 1000000}, {"a group count", 1, 1000000},
    {"MinTermLength", 1, 1000},      {"MaxTermLength1", 1, 1000},     {"MaxTermLength2", 1, 1000},
    {"SkipIncompleteEntries", 0, 1},
};

const TRange& RangeOf(const std::string& key) {
  for (const TRange& r : kRanges)
    if (key == r.Key) return r;
  throw std::logic_error("no range for the number " + key);
}

class TParser {
 public:
  explicit TParser(std::string fileName) : File(std::move(fileName)) {}

  std::u16string Text(const std::string& raw) const {
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') Fail("a text value must be in double quotes");
    const std::string body = raw.substr(1, raw.size() - 2);
    std::u16string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
      if (body[i] == '"') Fail("unescaped double quote inside a text value");
      if (body[i] != '\\') {
        std::size_t j = i;
        while (j < body.size() && body[j] != '\\' && body[j] != '"') ++j;
        const auto part = Utf8ToUtf16(std::string_view(body).substr(i, j - i));
        if (!part) Fail("invalid UTF-8");
        out += *part;
        i = j - 1;
        continue;
      }
      if (++i >= body.size()) Fail("text value ends in a lone backslash");
      out += Escape(body, i);
    }
    return out;
  }

  // A whole number within the key's range.
  long long Number(const std::string& key, const std::string& raw) const {
    long long v = 0;
    const auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
    const TRange& range = RangeOf(key);
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && (v < range.Min || v > range.Max)))
      Fail(key + " is out of range (" + std::to_string(range.Min) + " to " + std::to_string(range.Max) + ")");
    if (ec != std::errc() || end != raw.data() + raw.size()) Fail("expected a whole number");
    return v;
  }

  [[noreturn]] void Fail(const std::string& message) const { FailAt(Line, message); }
  [[noreturn]] void FailAt(int line, const std::string& message) const { throw EGenError(File, line, message); }

  std::string File;
  int Line = 0;

 private:
  // The escape whose letter is at body[i]; leaves i on its last character.
  char16_t Escape(const std::string& body, std::size_t& i) const {
    switch (body[i]) {
      case '"':
        return u'"';
      case '\\':
        return u'\\';
      case 'r':
        return u'\r';
      case 'n':
        return u'\n';
      case 't':
        return u'\t';
      case 'u': {
        if (i + 4 >= body.size()) Fail("\\u needs four hexadecimal digits");
        int v = 0;
        for (std::size_t k = 1; k <= 4; ++k) {
          const int h = HexDigitValue(static_cast<unsigned char>(body[i + k]));
          if (h < 0) Fail("\\u needs four hexadecimal digits");
          v = v * 16 + h;
        }
        i += 4;
        return static_cast<char16_t>(v);
      }
      default:
        Fail(std::string("unknown escape \\") + body[i]);
    }
  }
};

// One `Key = value` line.
struct TEntry {
  std::string Key;
  std::string Value;
};

// Sets the field called e.Key among those `visit` lists; false when there is
// no such field.
template <class TFields, class TVisit>
bool AssignField(const TParser& p, const TEntry& e, TFields& fields, TVisit visit) {
  bool known = false;
  visit(fields, [&](const char* name, auto& field) {
    if (e.Key != name) return;
    known = true;
    using T = std::decay_t<decltype(field)>;
    if constexpr (std::is_same_v<T, std::u16string>) {
      field = p.Text(e.Value);
    } else {
      const long long v = p.Number(e.Key, e.Value);
      if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
          v > static_cast<long long>(std::numeric_limits<T>::max()))
        throw std::logic_error("the range of " + e.Key + " does not fit its field");
      field = static_cast<T>(v);
    }
  });
  return known;
}

constexpr auto kSettingsFields = [](auto& s, auto&& v) { VisitSettings(s, v); };
constexpr auto kTextFields = [](auto& t, auto&& v) { VisitTexts(t, v); };

// "a 203, b 41, ..."
std::map<char16_t, int> GroupCounts(const TParser& p, const std::u16string& text) {
  std::map<char16_t, int> counts;
  std::u16string item;
  auto flush = [&] {
    std::size_t a = 0, b = item.size();
    while (a < b && item[a] == u' ') ++a;
    while (b > a && item[b - 1] == u' ') --b;
    const std::u16string t = item.substr(a, b - a);
    item.clear();
    if (t.empty()) return;
    if (t.size() < 3 || t[0] < u'a' || t[0] > u'z' || t[1] != u' ')
      p.Fail("group counts are written \"a 203, b 41, ...\"");
    std::string digits;
    for (std::size_t k = 2; k < t.size(); ++k) {
      if (t[k] < u'0' || t[k] > u'9') p.Fail("group counts are written \"a 203, b 41, ...\"");
      digits += static_cast<char>(t[k]);
    }
    if (counts.count(t[0])) p.Fail("a group letter is stated twice");
    counts[t[0]] = static_cast<int>(p.Number("a group count", digits));
  };
  for (char16_t c : text) {
    if (c == u',')
      flush();
    else
      item += c;
  }
  flush();
  return counts;
}

void ReadSettingsLine(const TParser& p, const TEntry& e, TEditionFile& f) {
  if (!AssignField(p, e, f.Settings, kSettingsFields)) p.Fail("unknown key " + e.Key + " in [Settings]");
}

void ReadTableLine(const TParser& p, const TEntry& e, TInterfaceTexts& table, const char* section) {
  if (!AssignField(p, e, table, kTextFields)) p.Fail("unknown key " + e.Key + " in [" + section + "]");
}

void ReadTableBLine(const TParser& p, const TEntry& e, TEditionFile& f, bool& sameAsTableA) {
  if (e.Key == "SameAsTableA")
    sameAsTableA = p.Number(e.Key, e.Value) == 1;
  else
    ReadTableLine(p, e, f.TableB, "TableB");
}

// "en, en-GB": language codes as BCP 47 writes them, letters, digits and -.
std::vector<std::string> LanguageCodes(const TParser& p, const std::u16string& text) {
  std::vector<std::string> codes;
  std::string code;
  auto flush = [&] {
    if (code.empty()) p.Fail("language codes are written \"en, en-GB\"");
    codes.push_back(code);
    code.clear();
  };
  for (char16_t c : text) {
    const bool alnum = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    if (c == u',')
      flush();
    else if (alnum || (c == u'-' && !code.empty()))
      code += static_cast<char>(c);
    else if (c != u' ')
      p.Fail("language codes are written \"en, en-GB\" (letters, digits and -)");
  }
  flush();
  return codes;
}

// "nl-BE Belgium, en-US United States"
std::vector<std::pair<std::string, std::u16string>> RegionQualifiers(const TParser& p, const std::u16string& text) {
  std::vector<std::pair<std::string, std::u16string>> qualifiers;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(u',', start);
    if (end == std::u16string::npos) end = text.size();
    std::u16string item = text.substr(start, end - start);
    start = end + 1;
    while (!item.empty() && item.front() == u' ') item.erase(0, 1);
    while (!item.empty() && item.back() == u' ') item.pop_back();
    const std::size_t space = item.find(u' ');
    if (space == std::u16string::npos || item.find_first_of(u"()") != std::u16string::npos)
      p.Fail("region qualifiers are written \"nl-BE Belgium, en-US United States\"");
    const std::vector<std::string> code = LanguageCodes(p, item.substr(0, space));
    qualifiers.emplace_back(code.front(), item.substr(space + 1));
  }
  return qualifiers;
}

bool ReadSourceLine(const TParser& p, const TEntry& e, TSourceSettings& s) {
  if (e.Key == "GlossarySource")
    s.GlossarySource = p.Text(e.Value);
  else if (e.Key == "Language1Codes")
    s.Language1Codes = LanguageCodes(p, p.Text(e.Value));
  else if (e.Key == "Language2Codes")
    s.Language2Codes = LanguageCodes(p, p.Text(e.Value));
  else if (e.Key == "RegionQualifiers")
    s.RegionQualifiers = RegionQualifiers(p, p.Text(e.Value));
  else if (e.Key == "SkipIncompleteEntries")
    s.SkipIncompleteEntries = static_cast<int>(p.Number(e.Key, e.Value));
  else
    return false;
  return true;
}

void ReadBuildLine(const TParser& p, const TEntry& e, TEditionFile& f) {
  TBuildChecks& c = f.Checks;
  if (ReadSourceLine(p, e, f.Source)) return;
  if (e.Key == "ExpectedEntries")
    c.ExpectedEntries = static_cast<int>(p.Number(e.Key, e.Value));
  else if (e.Key == "ExpectedGroupsA")
    c.ExpectedGroupsA = GroupCounts(p, p.Text(e.Value));
  else if (e.Key == "ExpectedGroupsB")
    c.ExpectedGroupsB = GroupCounts(p, p.Text(e.Value));
  else if (e.Key == "MinTermLength")
    c.MinTermLength = static_cast<int>(p.Number(e.Key, e.Value));
  else if (e.Key == "MaxTermLength1")
    c.MaxTermLength1 = static_cast<int>(p.Number(e.Key, e.Value));
  else if (e.Key == "MaxTermLength2")
    c.MaxTermLength2 = static_cast<int>(p.Number(e.Key, e.Value));
  else
    p.Fail("unknown key " + e.Key + " in [Build]");
}

// Every field of a section must be stated; the fault is reported at the
// section's header.
template <class TFields, class TVisit>
void RequireAll(const TParser& p, const TEditionFile& f, const std::string& section, int headerLine, TVisit visit) {
  std::string missing;
  TFields fields;
  visit(fields, [&](const char* name, auto&) {
    if (f.LineOf(section + "." + name) == 0) missing += (missing.empty() ? "" : ", ") + std::string(name);
  });
  if (missing.empty()) return;
  if (headerLine == 0) p.Fail("missing section [" + section + "]");
  if (section == "Settings" && f.LineOf("Settings.EditionKeyHex") == 0)
    missing += " (EditionKeyHex = \"\" states a plain edition)";
  p.FailAt(headerLine, "missing in [" + section + "]: " + missing);
}

// Table B "same as table A": table A's values, then what [TableB] states.
void FillTableBFromA(TEditionFile& f) {
  TInterfaceTexts merged = f.TableA;
  VisitTexts(merged, [&](const char* name, auto& field) {
    if (f.LineOf(std::string("TableB.") + name) == 0) return;
    VisitTexts(f.TableB, [&](const char* other, auto& stated) {
      if constexpr (std::is_same_v<decltype(field), decltype(stated)>)
        if (std::strcmp(name, other) == 0) field = stated;
    });
  });
  f.TableB = merged;
}

void CheckSettings(const TParser& p, const TEditionFile& f) {
  const TEditionSettings& s = f.Settings;
  for (char16_t c : s.EditionKeyHex)
    if (HexDigitValue(c) < 0)
      p.FailAt(f.LineOf("Settings.EditionKeyHex"), "EditionKeyHex must hold hexadecimal digits only");
  if (s.EditionKeyHex.size() % 2 != 0)
    p.FailAt(f.LineOf("Settings.EditionKeyHex"), "EditionKeyHex must hold whole digit pairs");
  if (!s.EditionKeyHex.empty() && s.PassPhrasePrefix.empty())
    p.FailAt(f.LineOf("Settings.PassPhrasePrefix"), "an enciphered edition needs a PassPhrasePrefix");
  if (s.WildcardChar.size() != 1) p.FailAt(f.LineOf("Settings.WildcardChar"), "WildcardChar must be one character");
  if (s.DefaultFirstLetter.size() > 1)
    p.FailAt(f.LineOf("Settings.DefaultFirstLetter"), "DefaultFirstLetter must be empty or one character");
  if (s.MinSearchLength > s.MaxSearchLength)
    p.FailAt(f.LineOf("Settings.MinSearchLength"), "MinSearchLength is greater than MaxSearchLength");
  const TBuildChecks& c = f.Checks;
  if (c.MinTermLength > c.MaxTermLength1 || c.MinTermLength > c.MaxTermLength2)
    p.FailAt(f.LineOf("Build.MinTermLength"), "MinTermLength is greater than a MaxTermLength");
}

bool EndsWithNoCase(const std::u16string& s, std::u16string_view tail) {
  if (s.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    char16_t c = s[s.size() - tail.size() + i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != tail[i]) return false;
  }
  return true;
}

std::string LowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool ListsCode(const std::vector<std::string>& codes, const std::string& code) {
  for (const std::string& c : codes)
    if (LowerAscii(c) == LowerAscii(code)) return true;
  return false;
}

void CheckSourceSettings(const TParser& p, const TEditionFile& f) {
  const TSourceSettings& s = f.Source;
  const int sourceLine = f.LineOf("Build.GlossarySource");
  if (!IsTsvSource(s.GlossarySource) && !IsTbxSource(s.GlossarySource))
    p.FailAt(sourceLine, "GlossarySource must name a .tsv or a .tbx file");
  if (IsTbxSource(s.GlossarySource) && s.Language1Codes.empty())
    p.FailAt(sourceLine, "a TBX source needs Language1Codes, the xml:lang codes of language 1 (\"en, en-GB\")");
  if (IsTbxSource(s.GlossarySource) && f.Settings.Bilingual() && s.Language2Codes.empty())
    p.FailAt(sourceLine, "a TBX source needs Language2Codes, the xml:lang codes of language 2 (\"nl, nl-BE\")");
  for (const std::string& code : s.Language2Codes)
    if (ListsCode(s.Language1Codes, code))
      p.FailAt(f.LineOf("Build.Language2Codes"),
               "the language code " + code + " is in both Language1Codes and Language2Codes");
  for (const auto& [code, qualifier] : s.RegionQualifiers)
    if (!ListsCode(s.Language1Codes, code) && !ListsCode(s.Language2Codes, code))
      p.FailAt(f.LineOf("Build.RegionQualifiers"),
               "the region qualifier's code " + code + " is in neither Language1Codes nor Language2Codes");
}

// [Package] is read by the build's install rules, not compiled in: checked here
// so that a bad name fails with its line.
void ReadPackageLine(const TParser& p, const TEntry& e, TPackageNames& names) {
  if (e.Key == "ProgramName") {
    names.ProgramName = p.Text(e.Value);
    if (!IsProgramName(names.ProgramName))
      p.Fail("ProgramName must be 2 or more of a-z 0-9 + - . starting with a letter or digit");
  } else if (e.Key == "AppStreamId") {
    names.AppStreamId = p.Text(e.Value);
    if (!IsAppStreamId(names.AppStreamId))
      p.Fail("AppStreamId must be reverse-DNS like \"org.example.MyGlossary\" (letters, digits, _)");
  } else {
    p.Fail("unknown key " + e.Key + " in [Package]");
  }
}

// Where the reader is: the section it is in, each header's line, and
// whether table B starts from table A.
struct TReadState {
  std::string Section;
  std::map<std::string, int> Headers;
  bool SameAsTableA = false;
};

void CheckLineCharacters(const TParser& p, const std::string& line) {
  for (char c : line)
    if ((static_cast<unsigned char>(c) < 32 && c != '\t') || c == 127)
      p.Fail("control character in the line (write it as an escape such as \\u0000)");
}

void ReadHeader(const TParser& p, const std::string& line, TReadState& state) {
  if (line.back() != ']') p.Fail("a section header is written [Name]");
  state.Section = line.substr(1, line.size() - 2);
  const std::string& section = state.Section;
  if (section != "Settings" && section != "TableA" && section != "TableB" && section != "Build" && section != "Package")
    p.Fail("unknown section [" + section + "]");
  state.Headers.emplace(section, p.Line);
}

void ReadKeyLine(const TParser& p, const std::string& line, TReadState& state, TEditionFile& result) {
  const std::size_t eq = line.find('=');
  if (eq == std::string::npos) p.Fail("expected Key = value");
  const TEntry e{TrimAscii(line.substr(0, eq)), TrimAscii(line.substr(eq + 1))};
  const std::string& section = state.Section;
  if (section.empty()) p.Fail("a setting outside of any section");
  if (!result.KeyLines.emplace(section + "." + e.Key, p.Line).second) p.Fail(e.Key + " is stated twice");
  if (section == "Settings")
    ReadSettingsLine(p, e, result);
  else if (section == "TableA")
    ReadTableLine(p, e, result.TableA, "TableA");
  else if (section == "TableB")
    ReadTableBLine(p, e, result, state.SameAsTableA);
  else if (section == "Package")
    ReadPackageLine(p, e, result.Package);
  else
    ReadBuildLine(p, e, result);
}

// Faults about the file as a whole are reported at its last line.
void CheckWholeFile(TParser& p, TReadState& state, TEditionFile& result) {
  p.Line = p.Line > 0 ? p.Line : 1;
  RequireAll<TEditionSettings>(p, result, "Settings", state.Headers["Settings"], kSettingsFields);
  RequireAll<TInterfaceTexts>(p, result, "TableA", state.Headers["TableA"], kTextFields);
  if (state.SameAsTableA)
    FillTableBFromA(result);
  else
    RequireAll<TInterfaceTexts>(p, result, "TableB", state.Headers["TableB"], kTextFields);
  CheckSettings(p, result);
  CheckSourceSettings(p, result);
}

}  // namespace

TEditionFile ParseEditionText(const std::string& text, const std::string& fileName) {
  TEditionFile result;
  result.FileName = fileName;
  TParser p(fileName);
  TReadState state;
  std::istringstream in(WithoutByteOrderMark(text));
  std::string rawLine;
  while (std::getline(in, rawLine)) {
    ++p.Line;
    const std::string line = TrimAscii(rawLine);
    CheckLineCharacters(p, line);
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[')
      ReadHeader(p, line, state);
    else
      ReadKeyLine(p, line, state, result);
  }
  CheckWholeFile(p, state, result);
  return result;
}

namespace {

// ASCII as it stands, everything else as an escape, so that any text
// survives, lone surrogates and U+0000 included.
std::string QuotedText(const std::u16string& text) {
  std::string out = "\"";
  for (char16_t c : text) {
    if (c == u'"' || c == u'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 32 && c < 127) {
      out += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
    }
  }
  return out + "\"";
}

std::string GroupCountsText(const std::map<char16_t, int>& counts) {
  std::string out;
  for (const auto& [letter, count] : counts)
    out += (out.empty() ? "" : ", ") + std::string(1, static_cast<char>(letter)) + " " + std::to_string(count);
  return QuotedText(std::u16string(out.begin(), out.end()));
}

template <class TFields, class TVisit>
void WriteSection(std::string& out, const char* section, const TFields& fields, TVisit visit) {
  out += std::string("[") + section + "]\n";
  TFields copy = fields;
  visit(copy, [&](const char* name, auto& field) {
    using T = std::decay_t<decltype(field)>;
    out += std::string(name) + " = ";
    if constexpr (std::is_same_v<T, std::u16string>)
      out += QuotedText(field);
    else
      out += std::to_string(static_cast<long long>(field));
    out += "\n";
  });
}

std::string JoinedText(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return QuotedText(std::u16string(out.begin(), out.end()));
}

// What differs from the defaults.
void WriteSourceSettings(std::string& out, const TSourceSettings& s) {
  const TSourceSettings defaults;
  if (s.GlossarySource != defaults.GlossarySource) out += "GlossarySource = " + QuotedText(s.GlossarySource) + "\n";
  if (!s.Language1Codes.empty()) out += "Language1Codes = " + JoinedText(s.Language1Codes) + "\n";
  if (!s.Language2Codes.empty()) out += "Language2Codes = " + JoinedText(s.Language2Codes) + "\n";
  if (!s.RegionQualifiers.empty()) {
    std::u16string items;
    for (const auto& [code, qualifier] : s.RegionQualifiers)
      items += (items.empty() ? u"" : u", ") + std::u16string(code.begin(), code.end()) + u" " + qualifier;
    out += "RegionQualifiers = " + QuotedText(items) + "\n";
  }
  if (s.SkipIncompleteEntries != 0) out += "SkipIncompleteEntries = 1\n";
}

}  // namespace

std::string WriteEditionText(const TEditionFile& edition) {
  std::string out;
  WriteSection(out, "Settings", edition.Settings, kSettingsFields);
  WriteSection(out, "TableA", edition.TableA, kTextFields);
  WriteSection(out, "TableB", edition.TableB, kTextFields);
  const TBuildChecks& c = edition.Checks;
  out += "[Build]\n";
  if (c.ExpectedEntries >= 0) out += "ExpectedEntries = " + std::to_string(c.ExpectedEntries) + "\n";
  if (!c.ExpectedGroupsA.empty()) out += "ExpectedGroupsA = " + GroupCountsText(c.ExpectedGroupsA) + "\n";
  if (!c.ExpectedGroupsB.empty()) out += "ExpectedGroupsB = " + GroupCountsText(c.ExpectedGroupsB) + "\n";
  out += "MinTermLength = " + std::to_string(c.MinTermLength) + "\n";
  out += "MaxTermLength1 = " + std::to_string(c.MaxTermLength1) + "\n";
  out += "MaxTermLength2 = " + std::to_string(c.MaxTermLength2) + "\n";
  WriteSourceSettings(out, edition.Source);
  const TPackageNames& names = edition.Package;
  if (names.ProgramName.empty() && names.AppStreamId.empty()) return out;
  out += "[Package]\n";
  if (!names.ProgramName.empty()) out += "ProgramName = " + QuotedText(names.ProgramName) + "\n";
  if (!names.AppStreamId.empty()) out += "AppStreamId = " + QuotedText(names.AppStreamId) + "\n";
  return out;
}

bool IsProgramName(const std::u16string& s) {
  if (s.size() < 2) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    const bool alnum = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    if (!alnum && (i == 0 || (c != u'-' && c != u'+' && c != u'.'))) return false;
  }
  return true;
}

bool IsAppStreamId(const std::u16string& s) {
  int elements = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i < s.size() && s[i] != u'.') {
      const char16_t c = s[i];
      const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
      if (!letter && !(i > start && c >= u'0' && c <= u'9')) return false;
      continue;
    }
    if (i == start) return false;
    ++elements;
    start = i + 1;
  }
  return elements >= 3;
}

std::string SourcePathOf(const TEditionFile& edition) {
  std::string name = Utf16ToUtf8(edition.Source.GlossarySource);
  if (!name.empty() && name.front() == '/') return name;
  const std::size_t slash = edition.FileName.rfind('/');
  return slash == std::string::npos ? name : edition.FileName.substr(0, slash + 1) + name;
}

bool IsTsvSource(const std::u16string& path) { return EndsWithNoCase(path, u".tsv"); }
bool IsTbxSource(const std::u16string& path) { return EndsWithNoCase(path, u".tbx"); }

TEditionFile ReadEditionFile(const std::string& path) { return ParseEditionText(ReadRegularFile(path), path); }

}  // namespace gv::gen
