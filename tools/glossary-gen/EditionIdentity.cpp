#include "tools/glossary-gen/EditionIdentity.h"

#include <algorithm>
#include <vector>

#include "tools/glossary-gen/GenError.h"
#include "tools/glossary-gen/Utf8.h"

namespace gv::gen {

namespace {

bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiAlnum(char c) { return IsAsciiLower(c) || IsAsciiDigit(c) || (c >= 'A' && c <= 'Z'); }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return IsAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

std::string OneLine(const std::u16string& text) {
  std::string out;
  for (char c : Utf16ToUtf8(text)) {
    if (c == '\r') continue;
    out += c == '\n' || c == '\t' ? ' ' : c == ';' ? ',' : c;
  }
  return out;
}

std::u16string Wide(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

// "Glossaire Sécurité" -> glossaire-s-curit
std::string DerivedProgramName(const std::string& shortTitle) {
  std::string out;
  bool gap = false;
  for (char c : shortTitle) {
    const char lower = AsciiLower(c);
    if (IsAsciiLower(lower) || IsAsciiDigit(lower)) {
      if (gap && !out.empty()) out += '-';
      out += lower;
      gap = false;
    } else {
      gap = true;
    }
  }
  return out;
}

// https://www.Fire.example.net:8080/x -> net.example.fire; org.example
// without a host.
std::string ReversedHost(const std::string& webAddress) {
  const std::size_t scheme = webAddress.find("://");
  if (scheme == std::string::npos || scheme == 0 ||
      !std::all_of(webAddress.begin(), webAddress.begin() + static_cast<std::ptrdiff_t>(scheme),
                   [](char c) { return IsAsciiAlnum(c) && !IsAsciiDigit(c); }))
    return "org.example";
  const std::size_t start = scheme + 3;
  const std::size_t end = webAddress.find_first_of("/:", start);
  std::string host = webAddress.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (host.empty()) return "org.example";
  std::transform(host.begin(), host.end(), host.begin(), AsciiLower);
  if (host.rfind("www.", 0) == 0) host.erase(0, 4);
  std::vector<std::string> labels(1);
  for (char c : host) {
    if (c == '.')
      labels.emplace_back();
    else
      labels.back() += IsAsciiLower(c) || IsAsciiDigit(c) || c == '_' ? c : '_';
  }
  std::string out;
  for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
    if (it != labels.rbegin()) out += '.';
    if (!it->empty() && IsAsciiDigit(it->front())) out += '_';
    out += *it;
  }
  return out;
}

// "Fire safety glossary" -> FireSafetyGlossary
std::string CamelWords(const std::string& shortTitle) {
  std::string out;
  bool wordStart = true;
  for (char c : shortTitle) {
    if (!IsAsciiAlnum(c)) {
      wordStart = true;
      continue;
    }
    out += wordStart ? AsciiUpper(c) : c;
    wordStart = false;
  }
  return !out.empty() && IsAsciiDigit(out[0]) ? "_" + out : out;
}

std::string CMakeQuoted(const std::string& value) {
  std::string out = "\"";
  for (char c : value) {
    if (c == '\\' || c == '"' || c == '$') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

TEditionIdentity IdentityOf(const TEditionFile& edition) {
  const TEditionSettings& s = edition.Settings;
  TEditionIdentity id;
  id.Title = OneLine(s.AppTitleA);
  id.ShortTitle = OneLine(s.AppShortTitle);
  const bool titleForShort = id.ShortTitle.empty();
  if (titleForShort) id.ShortTitle = id.Title;
  id.Description = OneLine(s.AppDescriptionA);
  id.WebAddress = OneLine(s.MakerWebAddress);
  id.Lang1 = OneLine(edition.TableA.LangName);
  id.Lang2 = s.Bilingual() ? OneLine(s.Lang2NameA) : "";
  id.GlossarySource = SourcePathOf(edition);
  const std::string titleKey = titleForShort ? "Settings.AppTitleA" : "Settings.AppShortTitle";

  id.ProgramName =
      edition.Package.ProgramName.empty() ? DerivedProgramName(id.ShortTitle) : OneLine(edition.Package.ProgramName);
  if (!IsProgramName(Wide(id.ProgramName)))
    throw EGenError(edition.FileName, edition.LineOf(titleKey),
                    "the program name \"" + id.ProgramName +
                        "\" (from AppShortTitle) is no Debian package name: state ProgramName in a [Package] section");
  id.AppId = edition.Package.AppStreamId.empty() ? ReversedHost(id.WebAddress) + "." + CamelWords(id.ShortTitle)
                                                 : OneLine(edition.Package.AppStreamId);
  if (!IsAppStreamId(Wide(id.AppId)))
    throw EGenError(edition.FileName, edition.LineOf("Settings.MakerWebAddress"),
                    "the id \"" + id.AppId +
                        "\" (from MakerWebAddress and AppShortTitle) is no reverse-DNS id: state AppStreamId in a "
                        "[Package] section");
  return id;
}

std::string IdentityCMakeText(const TEditionIdentity& identity) {
  const std::pair<const char*, const std::string*> values[] = {
      {"GV_PROGRAM_NAME", &identity.ProgramName},
      {"GV_APP_ID", &identity.AppId},
      {"GV_SHORT_TITLE", &identity.ShortTitle},
      {"GV_TITLE", &identity.Title},
      {"GV_DESCRIPTION", &identity.Description},
      {"GV_WEB_ADDRESS", &identity.WebAddress},
      {"GV_LANG1", &identity.Lang1},
      {"GV_LANG2", &identity.Lang2},
      {"GV_GLOSSARY_SOURCE", &identity.GlossarySource},
  };
  std::string out;
  for (const auto& [name, value] : values) out += std::string("set(") + name + " " + CMakeQuoted(*value) + ")\n";
  return out;
}

int IdentityCommand(const std::string& editionDir, std::ostream& out, std::ostream& err) {
  try {
    out << IdentityCMakeText(IdentityOf(ReadEditionFile(editionDir + "/edition.conf")));
    return 0;
  } catch (const EGenError& e) {
    err << e.what() << '\n';
    return 1;
  }
}

}  // namespace gv::gen
