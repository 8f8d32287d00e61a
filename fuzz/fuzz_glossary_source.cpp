// The generator from its input files to the written table: the settings file
// and glossary source readers (TSV and TBX), the table builder, the C++ writer and the
// atomic write. Bad input must end in EGenError naming the file and a line of
// it, never in anything else; good input must come out in the written source
// exactly as it went in.
#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "glossary/Invariants.h"
#include "tools/glossary-gen/CppWriter.h"
#include "tools/glossary-gen/EditionFile.h"
#include "tools/glossary-gen/GenError.h"
#include "tools/glossary-gen/GlossarySource.h"
#include "tools/glossary-gen/TableBuilder.h"
#include "tools/glossary-gen/TbxSource.h"

namespace {

using gv::fuzz::Require;
using gv::gen::EGenError;
using gv::gen::TEditionFile;

// ---------------------------------------------------------------------------
// Files. The inputs go through the real readers, so they are written to a
// directory of this process, removed when it ends.

const std::filesystem::path& WorkDir() {
  static const std::filesystem::path dir = [] {
    char name[] = "/tmp/gv-fuzz-gen-XXXXXX";
    Require(mkdtemp(name) != nullptr, "a work directory can be made");
    std::atexit([] { std::filesystem::remove_all(WorkDir()); });
    return std::filesystem::path(name);
  }();
  return dir;
}

std::string PathOf(const char* name) { return (WorkDir() / name).string(); }

void WriteWhole(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  out.flush();
  Require(static_cast<bool>(out), "an input file can be written");
}

std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// ---------------------------------------------------------------------------
// The one place that calls the generator's readers and builder.

struct TGenFiles {
  std::string SettingsPath;
  std::string SettingsText;
  std::string SourcePath;
  std::string SourceText;
};

TEditionFile ReadSettings(const TGenFiles& f) { return gv::gen::ReadEditionFile(f.SettingsPath); }
TEditionFile ParseSettings(const TGenFiles& f) { return gv::gen::ParseEditionText(f.SettingsText, f.SettingsPath); }
std::vector<gv::gen::TSourcePair> ReadSource(const TGenFiles& f, const TEditionFile& e) {
  return gv::gen::ReadGlossarySource(f.SourcePath, e);
}
std::vector<gv::gen::TSourcePair> ParseSource(const TGenFiles& f, const TEditionFile& e) {
  if (gv::gen::IsTbxSource(std::u16string(f.SourcePath.begin(), f.SourcePath.end())))
    return gv::gen::ParseTbxSource(f.SourceText, f.SourcePath, e);
  return gv::gen::ParseGlossarySource(f.SourceText, f.SourcePath, e);
}
gv::gen::TBuiltTable Build(const TGenFiles& f, const std::vector<gv::gen::TSourcePair>& pairs, const TEditionFile& e) {
  return gv::gen::BuildTable(pairs, e, f.SourcePath);
}

// ---------------------------------------------------------------------------
// Every error names a line of the file it blames.

std::size_t LineCount(const std::string& text) {
  std::size_t n = 0;
  for (char c : text) n += c == '\n';
  return n + (!text.empty() && text.back() != '\n');
}

// Every key a settings file can state, in any section.
std::vector<std::string> KeyNames() {
  std::vector<std::string> names = {"SameAsTableA",   "ExpectedEntries", "ExpectedGroupsA",  "ExpectedGroupsB",
                                    "MinTermLength",  "MaxTermLength1",  "MaxTermLength2",   "GlossarySource",
                                    "Language1Codes", "Language2Codes",  "RegionQualifiers", "SkipIncompleteEntries"};
  auto collect = [&names](const char* name, auto&) { names.emplace_back(name); };
  gv::TEditionSettings settings;
  gv::gen::VisitSettings(settings, collect);
  gv::TInterfaceTexts texts;
  gv::gen::VisitTexts(texts, collect);
  return names;
}

bool IsKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether a line of the text reads "key =" (spaces around allowed).
bool StatesKey(const std::string& text, const std::string& key) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::size_t p = line.find_first_not_of(" \t");
    if (p == std::string::npos || line.compare(p, key.size(), key) != 0) continue;
    p = line.find_first_not_of(" \t", p + key.size());
    if (p != std::string::npos && line[p] == '=') return true;
  }
  return false;
}

// Whether the message names, as a whole word, a key the settings text never states.
bool NamesMissingKey(const std::string& message, const std::string& settingsText) {
  static const std::vector<std::string> keys = KeyNames();
  for (const std::string& key : keys) {
    for (std::size_t at = message.find(key); at != std::string::npos; at = message.find(key, at + 1)) {
      const bool whole = (at == 0 || !IsKeyCharacter(message[at - 1])) &&
                         (at + key.size() == message.size() || !IsKeyCharacter(message[at + key.size()]));
      if (whole && !StatesKey(settingsText, key)) return true;
    }
  }
  return false;
}

// "file:N: message" with 1 <= N <= the file's line count (1 for an empty file). Only two faults have
// no line to name: a key the settings file leaves out (the message names it)
// and a source without a single pair.
void RequireLocated(const EGenError& error, const TGenFiles& f, bool sourceHasPairs) {
  const std::string what = error.what();
  static const bool show = std::getenv("GV_FUZZ_SHOW_ERRORS") != nullptr;  // for looking at one input
  if (show) std::fprintf(stderr, "%s\n", what.c_str());
  auto located = [&what](const std::string& path, const std::string& text) {
    if (what.compare(0, path.size() + 1, path + ":") != 0) return false;
    std::size_t p = path.size() + 1, n = 0;
    const std::size_t digits = p;
    while (p < what.size() && what[p] >= '0' && what[p] <= '9' && n <= 1000000) n = n * 10 + (what[p++] - '0');
    // An empty file is blamed at its first line, where its text would start.
    return p > digits && p < what.size() && what[p] == ':' && n >= 1 && n <= std::max<std::size_t>(1, LineCount(text));
  };
  auto unlocated = [&what](const std::string& path) { return what.compare(0, path.size() + 2, path + ": ") == 0; };
  if (located(f.SettingsPath, f.SettingsText) || located(f.SourcePath, f.SourceText)) return;
  if (unlocated(f.SettingsPath) && NamesMissingKey(what, f.SettingsText)) return;
  if (unlocated(f.SourcePath) && !sourceHasPairs) return;
  std::fprintf(stderr, "error without a valid file:line: %s\n", what.c_str());
  Require(false, "every generator error carries file:N: with a line of that file");
}

// ---------------------------------------------------------------------------
// The written C++ source holds every text exactly.

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text of the first u"" literal at or after pos on the line, joined with
// the u"" literals right after it, read as a compiler reads them (a \x escape
// takes every hex digit that follows). nullopt when there is none or it is
// malformed.
std::optional<std::u16string> LiteralAt(std::string_view line, std::size_t pos) {
  pos = line.find("u\"", pos);
  if (pos == std::string_view::npos) return std::nullopt;
  std::u16string text;
  while (pos + 1 < line.size() && line.compare(pos, 2, "u\"") == 0) {
    std::size_t i = pos + 2;
    for (;;) {
      if (i >= line.size()) return std::nullopt;
      const char c = line[i++];
      if (c == '"') break;
      if (c != '\\') {
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) return std::nullopt;
        text += static_cast<char16_t>(c);
        continue;
      }
      if (i >= line.size()) return std::nullopt;
      const char e = line[i++];
      if (e == 'x') {
        unsigned long v = 0;
        std::size_t digits = 0;
        for (; i < line.size() && HexDigitValue(line[i]) >= 0; ++i, ++digits) {
          v = v * 16 + static_cast<unsigned long>(HexDigitValue(line[i]));
          if (v > 0xFFFF) return std::nullopt;  // would not fit a char16_t
        }
        if (digits == 0) return std::nullopt;
        text += static_cast<char16_t>(v);
      } else if (e == '"' || e == '\\' || e == '\'' || e == '?') {
        text += static_cast<char16_t>(e);
      } else if (e == 'n' || e == 'r' || e == 't' || e == '0') {
        text += e == 'n' ? u'\n' : e == 'r' ? u'\r' : e == 't' ? u'\t' : u'\0';
      } else {
        return std::nullopt;
      }
    }
    pos = i;
    while (pos < line.size() && line[pos] == ' ') ++pos;
  }
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The line that starts with start; empty when there is none.
std::string LineStartingWith(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& line : lines)
    if (line.compare(0, start.size(), start) == 0) return line;
  return {};
}

template <class TStruct>
void CheckFieldsWritten(const std::vector<std::string>& lines, const char* group, const TStruct& fields, auto visit) {
  TStruct copy = fields;
  visit(copy, [&](const char* name, auto& field) {
    const std::string start = std::string("  e.") + group + "." + name + " = ";
    const std::string line = LineStartingWith(lines, start);
    Require(!line.empty(), "every setting and interface text is written");
    using T = std::decay_t<decltype(field)>;
    if constexpr (std::is_same_v<T, std::u16string>) {
      Require(LiteralAt(line, start.size()) == field, "a written text reads back as the text");
    } else {
      Require(line.find(std::to_string(static_cast<long long>(field)), start.size()) == start.size(),
              "a written number is the number");
    }
  });
}

// The stored texts of one list, in order, between "name[] = {" and "};".
void CheckListWritten(const std::vector<std::string>& lines, const std::string& name,
                      const std::vector<std::u16string>& stored) {
  std::size_t i = 0;
  const std::string opening = name + "[] = {";
  auto opens = [&opening](const std::string& line) {  // a declaration, not a text that reads like one
    return line.compare(0, 6, "const ") == 0 && line.size() >= opening.size() &&
           line.compare(line.size() - opening.size(), opening.size(), opening) == 0;
  };
  while (i < lines.size() && !opens(lines[i])) ++i;
  Require(i < lines.size(), "every list is written");
  std::size_t k = 0;
  for (++i; i < lines.size() && lines[i] != "};"; ++i, ++k) {
    Require(k < stored.size(), "no more rows than texts");
    Require(LiteralAt(lines[i], 0) == stored[k], "a written stored text reads back as the stored text");
  }
  Require(k == stored.size(), "a row for every text");
}

void CheckWrittenSource(const TEditionFile& edition, const gv::gen::TBuiltTable& table) {
  const std::string source = gv::gen::WriteEditionSource(edition, table, "FuzzEdition");
  const std::vector<std::string> lines = Lines(source);
  CheckFieldsWritten(lines, "Settings", edition.Settings, [](auto& s, auto&& v) { gv::gen::VisitSettings(s, v); });
  CheckFieldsWritten(lines, "TableA", edition.TableA, [](auto& t, auto&& v) { gv::gen::VisitTexts(t, v); });
  CheckFieldsWritten(lines, "TableB", edition.TableB, [](auto& t, auto&& v) { gv::gen::VisitTexts(t, v); });
  std::vector<std::u16string> listA, listB;
  for (const auto& e : table.DictionaryA) listA.push_back(e.DELanguageA);
  for (const auto& e : table.DictionaryB) listB.push_back(e.DELanguageA);
  CheckListWritten(lines, "kListA", listA);
  CheckListWritten(lines, "kListB", listB);
  CheckListWritten(lines, "kNotes", table.EntryNotes);

  // Written whole or not at all, and nothing left beside it.
  const std::string out = PathOf("Edition.cpp");
  gv::gen::WriteFileAtomically(out, source);
  Require(ReadWhole(out) == source, "the written file holds the source");
  Require(!std::filesystem::exists(out + ".tmp"), "no temporary file is left");
  const std::string nowhere = PathOf("missing-dir/Edition.cpp");
  bool failed = false;
  try {
    gv::gen::WriteFileAtomically(nowhere, source);
  } catch (const EGenError&) {
    failed = true;
  }
  Require(failed, "a file that cannot be written is reported");
  Require(!std::filesystem::exists(PathOf("missing-dir")), "a failed write leaves nothing");
}

// ---------------------------------------------------------------------------

// Plain editions, so that building stays cheap: one per shape a source can take.
const std::vector<TEditionFile>& PlainEditions() {
  static const std::vector<TEditionFile> editions = [] {
    TEditionFile bilingual;
    // Made in code, these editions have no settings file whose line a
    // start-up letter fault could name: they open on no group.
    bilingual.Settings.DefaultFirstLetter.clear();
    TEditionFile notes = bilingual;
    notes.Settings.HasNotes = 1;
    TEditionFile oneLanguage = notes;
    oneLanguage.Settings.NumbOfLanguages = 1;
    oneLanguage.Checks.MinTermLength = 2;
    oneLanguage.Checks.MaxTermLength1 = 12;
    return std::vector<TEditionFile>{bilingual, notes, oneLanguage};
  }();
  return editions;
}

// The same editions reading a TBX source: English and Dutch, Flemish terms
// qualified.
const std::vector<TEditionFile>& TbxEditions() {
  static const std::vector<TEditionFile> editions = [] {
    std::vector<TEditionFile> tbx = PlainEditions();
    for (TEditionFile& edition : tbx) {
      edition.Source.GlossarySource = u"glossary.tbx";
      edition.Source.Language1Codes = {"en", "en-GB"};
      edition.Source.Language2Codes = {"nl", "nl-BE"};
      edition.Source.RegionQualifiers = {{"nl-BE", u"Belgium"}};
    }
    tbx.back().Source.SkipIncompleteEntries = 1;
    return tbx;
  }();
  return editions;
}

// Reads the source under the edition and builds it; a table that comes out
// keeps every rule and is written exactly.
void ReadAndBuild(const TGenFiles& f, const TEditionFile& edition) {
  std::vector<gv::gen::TSourcePair> pairs;
  try {
    pairs = ParseSource(f, edition);
  } catch (const EGenError& e) {
    RequireLocated(e, f, true);
    bool same = false;
    try {
      ReadSource(f, edition);
    } catch (const EGenError& fromFile) {
      same = std::string(fromFile.what()) == e.what();
    }
    Require(same, "the file reader fails as the text reader does");
    return;
  }
  Require(ReadSource(f, edition).size() == pairs.size(), "the file reader reads what the text reader reads");
  for (const gv::gen::TSourcePair& p : pairs) {
    Require(!p.Term1.empty(), "a read pair has a language-1 term");
    Require(edition.Settings.Bilingual() != p.Term2.empty(), "language-2 term exactly in a bilingual edition");
    Require(p.Line >= 1 && static_cast<std::size_t>(p.Line) <= LineCount(f.SourceText), "a pair knows its line");
  }
  gv::gen::TBuiltTable table;
  try {
    table = Build(f, pairs, edition);
  } catch (const EGenError& e) {
    RequireLocated(e, f, !pairs.empty());
    return;
  }
  gv::TInvariantOptions options;
  options.Enciphered = !edition.Settings.EditionKeyHex.empty();
  options.HasNotes = edition.Settings.HasNotes == 1;
  const std::vector<std::string> faults = gv::CheckInvariants(table.DictionaryA, table.DictionaryB, table.FirstLettersA,
                                                              table.FirstLettersB, table.EntryNotes, options);
  Require(faults.empty(), "a built table keeps the glossary rules");
  Require(table.DictionaryA.size() == pairs.size(), "one entry a pair");
  CheckWrittenSource(edition, table);
}

// Reads the settings file; nullopt when it is refused.
std::optional<TEditionFile> ReadEdition(const TGenFiles& f) {
  std::optional<TEditionFile> parsed;
  std::string error;
  try {
    parsed = ParseSettings(f);
  } catch (const EGenError& e) {
    RequireLocated(e, f, true);
    error = e.what();
  }
  std::optional<TEditionFile> read;
  try {
    read = ReadSettings(f);
  } catch (const EGenError& e) {
    Require(e.what() == error, "the file reader fails as the text reader does");
  }
  Require(parsed.has_value() == read.has_value(), "the file reader reads what the text reader reads");
  return parsed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  TGenFiles f{PathOf("edition.conf"), "", PathOf("glossary.tsv"), text};

  // The bytes as a glossary source under each plain edition, as TSV and as TBX.
  WriteWhole(f.SourcePath, f.SourceText);
  for (const TEditionFile& edition : PlainEditions()) ReadAndBuild(f, edition);
  TGenFiles tbx = f;
  tbx.SourcePath = PathOf("glossary.tbx");
  WriteWhole(tbx.SourcePath, tbx.SourceText);
  for (const TEditionFile& edition : TbxEditions()) ReadAndBuild(tbx, edition);

  // The bytes as a settings file; split at a "%%" line, a settings file
  // followed by a source read under it.
  const std::size_t split = text.find("\n%%\n");
  f.SettingsText = text.substr(0, split);
  f.SourceText = split == std::string::npos ? std::string() : text.substr(split + 4);
  WriteWhole(f.SettingsPath, f.SettingsText);
  const std::optional<TEditionFile> edition = ReadEdition(f);
  if (edition && gv::gen::IsTbxSource(edition->Source.GlossarySource)) f.SourcePath = tbx.SourcePath;
  WriteWhole(f.SourcePath, f.SourceText);
  // Enciphering costs a key set-up a text; a keyed edition is built only for short sources.
  if (edition && split != std::string::npos &&
      (edition->Settings.EditionKeyHex.empty() || LineCount(f.SourceText) <= 16))
    ReadAndBuild(f, *edition);
  return 0;
}
