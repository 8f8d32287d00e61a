#include "tools/glossary-gen/EditionFile.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <type_traits>

#include "tools/glossary-gen/GenError.h"
#include "tools/glossary-gen/Utf8.h"

namespace gv::gen {

namespace {

std::string TrimAscii(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return s.substr(a, b - a);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class TParser {
 public:
  TParser(const std::string& fileName) : File(fileName) {}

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
      switch (body[i]) {
        case '"': out += u'"'; break;
        case '\\': out += u'\\'; break;
        case 'r': out += u'\r'; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'u': {
          if (i + 4 >= body.size()) Fail("\\u needs four hexadecimal digits");
          int v = 0;
          for (int k = 1; k <= 4; ++k) {
            const int h = HexValue(body[i + static_cast<std::size_t>(k)]);
            if (h < 0) Fail("\\u needs four hexadecimal digits");
            v = v * 16 + h;
          }
          out += static_cast<char16_t>(v);
          i += 4;
          break;
        }
        default: Fail(std::string("unknown escape \\") + body[i]);
      }
    }
    return out;
  }

  long long Number(const std::string& raw) const {
    long long v = 0;
    const auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
    if (ec != std::errc() || end != raw.data() + raw.size()) Fail("expected a whole number");
    return v;
  }

  [[noreturn]] void Fail(const std::string& message) const { throw EGenError(File, Line, message); }

  std::string File;
  int Line = 0;
};

std::map<char16_t, int> GroupCounts(const TParser& p, const std::u16string& text) {
  // "a 203, b 41, ..."
  std::map<char16_t, int> counts;
  std::u16string item;
  auto flush = [&] {
    std::size_t a = 0, b = item.size();
    while (a < b && item[a] == u' ') ++a;
    while (b > a && item[b - 1] == u' ') --b;
    const std::u16string t = item.substr(a, b - a);
    item.clear();
    if (t.empty()) return;
    if (t.size() < 3 || t[0] < u'a' || t[0] > u'z' || t[1] != u' ') p.Fail("group counts are written \"a 203, b 41, ...\"");
    std::string digits;
    for (std::size_t k = 2; k < t.size(); ++k) {
      if (t[k] < u'0' || t[k] > u'9') p.Fail("group counts are written \"a 203, b 41, ...\"");
      digits += static_cast<char>(t[k]);
    }
    if (counts.count(t[0])) p.Fail("a group letter is stated twice");
    counts[t[0]] = static_cast<int>(p.Number(digits));
  };
  for (char16_t c : text) {
    if (c == u',') flush();
    else item += c;
  }
  flush();
  return counts;
}

// The program, package and icon name: a Debian package name, which is also a
// safe file name.
bool IsProgramName(const std::u16string& s) {
  if (s.size() < 2) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    const bool alnum = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    if (!alnum && (i == 0 || (c != u'-' && c != u'+' && c != u'.'))) return false;
  }
  return true;
}

// Desktop-entry and AppStream id: reverse-DNS, at least three elements of
// letters, digits and underscores, none starting with a digit.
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

// [Package] is read by the build's install rules, not compiled in: checked here
// so that a bad name fails with its line.
bool CheckPackageKey(const TParser& p, const std::string& key, const std::string& value) {
  if (key == "ProgramName") {
    if (!IsProgramName(p.Text(value)))
      p.Fail("ProgramName must be 2 or more of a-z 0-9 + - . starting with a letter or digit");
    return true;
  }
  if (key == "AppStreamId") {
    if (!IsAppStreamId(p.Text(value)))
      p.Fail("AppStreamId must be reverse-DNS like \"org.example.MyGlossary\" (letters, digits, _)");
    return true;
  }
  return false;
}

}  // namespace

TEditionFile ParseEditionText(const std::string& text, const std::string& fileName) {
  TEditionFile result;
  TParser p(fileName);
  std::string section;
  std::set<std::string> seen;
  std::istringstream in(text);
  std::string rawLine;
  while (std::getline(in, rawLine)) {
    ++p.Line;
    const std::string line = TrimAscii(rawLine);
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[') {
      if (line.back() != ']') p.Fail("a section header is written [Name]");
      section = line.substr(1, line.size() - 2);
      if (section != "Settings" && section != "TableA" && section != "TableB" && section != "Build" &&
          section != "Package")
        p.Fail("unknown section [" + section + "]");
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) p.Fail("expected Key = value");
    const std::string key = TrimAscii(line.substr(0, eq));
    const std::string value = TrimAscii(line.substr(eq + 1));
    if (section.empty()) p.Fail("a setting outside of any section");
    if (!seen.insert(section + "." + key).second) p.Fail(key + " is stated twice");

    bool known = false;
    auto assign = [&](const char* name, auto& field) {
      if (key != name) return;
      known = true;
      using T = std::decay_t<decltype(field)>;
      if constexpr (std::is_same_v<T, std::u16string>) {
        field = p.Text(value);
      } else {
        const long long v = p.Number(value);
        if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            v > static_cast<long long>(std::numeric_limits<T>::max()))
          p.Fail(key + " is out of range");
        field = static_cast<T>(v);
      }
    };
    if (section == "Settings") {
      VisitSettings(result.Settings, assign);
    } else if (section == "TableA") {
      VisitTexts(result.TableA, assign);
    } else if (section == "TableB") {
      if (key == "SameAsTableA") {
        if (p.Number(value) == 1) result.TableB = result.TableA;
        known = true;
      } else {
        VisitTexts(result.TableB, assign);
      }
    } else if (section == "Package") {
      known = CheckPackageKey(p, key, value);
    } else {  // Build
      TBuildChecks& c = result.Checks;
      if (key == "ExpectedEntries") c.ExpectedEntries = static_cast<int>(p.Number(value)), known = true;
      if (key == "ExpectedGroupsA") c.ExpectedGroupsA = GroupCounts(p, p.Text(value)), known = true;
      if (key == "ExpectedGroupsB") c.ExpectedGroupsB = GroupCounts(p, p.Text(value)), known = true;
      if (key == "MinTermLength") c.MinTermLength = static_cast<int>(p.Number(value)), known = true;
      if (key == "MaxTermLength1") c.MaxTermLength1 = static_cast<int>(p.Number(value)), known = true;
      if (key == "MaxTermLength2") c.MaxTermLength2 = static_cast<int>(p.Number(value)), known = true;
    }
    if (!known) p.Fail("unknown key " + key + " in [" + section + "]");
  }
  const TEditionSettings& s = result.Settings;
  p.Line = 0;
  if (s.NumbOfLanguages != 1 && s.NumbOfLanguages != 2) p.Fail("NumbOfLanguages must be 1 or 2");
  for (char16_t c : s.EditionKeyHex)
    if (HexValue(c < 128 ? static_cast<char>(c) : 'x') < 0) p.Fail("EditionKeyHex must hold hexadecimal digits only");
  if (s.EditionKeyHex.size() % 2 != 0) p.Fail("EditionKeyHex must hold whole digit pairs");
  if (!s.EditionKeyHex.empty() && s.PassPhrasePrefix.empty()) p.Fail("an enciphered edition needs a PassPhrasePrefix");
  if (s.WildcardChar.size() != 1) p.Fail("WildcardChar must be one character");
  return result;
}

TEditionFile ReadEditionFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EGenError(path, 0, "cannot read the file");
  std::ostringstream all;
  all << in.rdbuf();
  return ParseEditionText(all.str(), path);
}

}  // namespace gv::gen
