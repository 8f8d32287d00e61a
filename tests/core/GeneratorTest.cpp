#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "TestEditions.h"
#include "glossary/Edition.h"
#include "glossary/Invariants.h"
#include "glossary/StoredText.h"
#include "tools/glossary-gen/CppWriter.h"
#include "tools/glossary-gen/EditionFile.h"
#include "tools/glossary-gen/EditionIdentity.h"
#include "tools/glossary-gen/GenError.h"
#include "tools/glossary-gen/GlossarySource.h"
#include "tools/glossary-gen/LicenceText.h"
#include "tools/glossary-gen/TableBuilder.h"
#include "tools/glossary-gen/TbxSource.h"
#include "tools/glossary-gen/Utf8.h"

namespace gv::gen {
namespace {

std::string Quoted(const std::u16string& text) {
  std::string out = "\"";
  for (char16_t c : text) {
    if (c == u'"' || c == u'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == u'\r') {
      out += "\\r";
    } else if (c == u'\n') {
      out += "\\n";
    } else if (c >= 32 && c < 127) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
      out += buf;
    }
  }
  return out + "\"";
}

std::string ValueText(const std::u16string& text) { return Quoted(text); }
std::string ValueText(long long number) { return std::to_string(number); }

// A complete settings file with the usual values, one key a line in field
// order: [Settings] on line 1, then [TableA], then [TableB] same as table A.
// A test changes, removes or adds single lines.
class TSettingsFile {
 public:
  TSettingsFile() {
    TEditionSettings s;
    TInterfaceTexts t;
    auto add = [this](const char* name, auto& field) {
      using T = std::decay_t<decltype(field)>;
      if constexpr (std::is_same_v<T, std::u16string>)
        Lines.push_back(name + (" = " + ValueText(field)));
      else
        Lines.push_back(name + (" = " + ValueText(static_cast<long long>(field))));
    };
    Lines.push_back("[Settings]");
    VisitSettings(s, add);
    Lines.push_back("[TableA]");
    VisitTexts(t, add);
    Lines.push_back("[TableB]");
    Lines.push_back("SameAsTableA = 1");
  }

  // 1-based line of a key ("MaxResults") or a header ("[TableA]").
  int Line(const std::string& key) const {
    for (std::size_t i = 0; i < Lines.size(); ++i)
      if (Lines[i] == key || Lines[i].rfind(key + " = ", 0) == 0) return static_cast<int>(i) + 1;
    throw std::logic_error("no line " + key);
  }
  TSettingsFile& Set(const std::string& key, const std::string& value) {
    Lines[static_cast<std::size_t>(Line(key) - 1)] = key + " = " + value;
    return *this;
  }
  TSettingsFile& Remove(const std::string& key) {
    Lines.erase(Lines.begin() + (Line(key) - 1));
    return *this;
  }
  TSettingsFile& Add(const std::string& line) {
    Lines.push_back(line);
    return *this;
  }
  TSettingsFile& InsertAfter(const std::string& key, const std::string& line) {
    Lines.insert(Lines.begin() + Line(key), line);
    return *this;
  }
  std::string Text() const {
    std::string text;
    for (const std::string& line : Lines) text += line + "\n";
    return text;
  }

  std::vector<std::string> Lines;
};

TEditionFile PlainBilingual() { return ParseEditionText(TSettingsFile().Text(), "test.conf"); }

std::string ErrorOf(auto&& action) {
  try {
    action();
  } catch (const EGenError& e) {
    return e.what();
  }
  return "no error";
}

std::string At(const char* file, int line, const std::string& message) {
  return std::string(file) + ":" + std::to_string(line) + ": " + message;
}

// A fresh directory for one test, so that runs side by side never share a
// file.
class TTempDir {
 public:
  TTempDir() {
    std::string pattern = testing::TempDir() + "gv-generator-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    Path = pattern;
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  ~TTempDir() { std::filesystem::remove_all(Path); }

  std::string File(const std::string& name) const { return (Path / name).string(); }
  std::string Write(const std::string& name, const std::string& content) const {
    std::ofstream(Path / name, std::ios::binary) << content;
    return File(name);
  }

  std::filesystem::path Path;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(EditionFile, ReadsTextsNumbersAndEscapes) {
  const TEditionFile f = ParseEditionText(TSettingsFile()
                                              .Set("AppTitleA", "\"Title \\\"x\\\" \\u00E9\\r\\n\"")
                                              .Set("MaxResults", "5")
                                              .Set("LangName", "\"Nederlands\"")
                                              .Add("MatchWord = \"hit\"")
                                              .Add("[Build]")
                                              .Add("ExpectedGroupsA = \"a 3, b 1\"")
                                              .Text(),
                                          "x.conf");
  EXPECT_EQ(f.Settings.AppTitleA, u"Title \"x\" \u00E9\r\n");
  EXPECT_EQ(f.Settings.MaxResults, 5);
  EXPECT_EQ(f.TableB.LangName, u"Nederlands");  // same as table A ...
  EXPECT_EQ(f.TableB.MatchWord, u"hit");        // ... except what [TableB] states
  EXPECT_EQ(f.TableA.MatchWord, u"match");
  EXPECT_EQ(f.Checks.ExpectedGroupsA.at(u'a'), 3);
  EXPECT_EQ(f.LineOf("Settings.MaxResults"), TSettingsFile().Line("MaxResults"));
}

TEST(EditionFile, AcceptsAByteOrderMarkAndStatesWithoutSameAsTableA) {
  TSettingsFile file;
  file.Remove("SameAsTableA");
  TInterfaceTexts b;
  b.SearchCaption = u"Zoeken";
  VisitTexts(b, [&](const char* name, auto& field) {
    using T = std::decay_t<decltype(field)>;
    if constexpr (std::is_same_v<T, std::u16string>)
      file.Add(name + (" = " + Quoted(field)));
    else
      file.Add(name + (" = " + std::to_string(field)));
  });
  const TEditionFile f = ParseEditionText("\xEF\xBB\xBF" + file.Text(), "x.conf");
  EXPECT_EQ(f.TableB.SearchCaption, u"Zoeken");
  EXPECT_EQ(f.TableA.SearchCaption, u"Search");
}

TEST(EditionFile, WrittenTextReadsBackToTheSameValues) {
  TEditionFile odd = PlainBilingual();
  odd.Settings.AppTitleA = std::u16string(u"\0\xD800\"\\x\r\n\u00E9", 8);
  odd.TableB.SearchCaption = u"Zoeken";
  odd.Checks.ExpectedEntries = 7;
  odd.Checks.ExpectedGroupsB = {{u'a', 3}, {u'z', 4}};
  const TEditionFile editions[] = {ReadEditionFile(GV_EDITION_DIR "/edition.conf"), odd};
  for (const TEditionFile& edition : editions) {
    const std::string text = WriteEditionText(edition);
    const TEditionFile back = ParseEditionText(text, "w.conf");
    EXPECT_EQ(WriteEditionText(back), text);
    EXPECT_EQ(back.Settings.AppTitleA, edition.Settings.AppTitleA);
    EXPECT_EQ(back.TableB.SearchCaption, edition.TableB.SearchCaption);
    EXPECT_EQ(back.Checks.ExpectedGroupsB, edition.Checks.ExpectedGroupsB);
  }
}

TEST(EditionFile, RejectsBadSettingsWithFileAndLine) {
  struct TCase {
    std::string Text;
    std::string Expected;
  };
  const TSettingsFile f;
  std::string allTexts;
  TInterfaceTexts t;
  VisitTexts(t, [&](const char* name, auto&) { allTexts += (allTexts.empty() ? "" : ", ") + std::string(name); });
  const TCase cases[] = {
      // The shape of the file.
      {"Key = 1\n", At("x.conf", 1, "a setting outside of any section")},
      {"[Settings]\nNoSuchKey = 1\n", At("x.conf", 2, "unknown key NoSuchKey in [Settings]")},
      {"[Settings]\nMaxResults = \"5\"\n", At("x.conf", 2, "expected a whole number")},
      {"[Settings]\nAppTitleA = plain\n", At("x.conf", 2, "a text value must be in double quotes")},
      {"[Settings]\nAppTitleA = \"a\"\nAppTitleA = \"b\"\n", At("x.conf", 3, "AppTitleA is stated twice")},
      {"[Settings]\nAppTitleA = \"\\u12\"\n", At("x.conf", 2, "\\u needs four hexadecimal digits")},
      {"[Other]\n", At("x.conf", 1, "unknown section [Other]")},
      {"[Settings]\nAppTitleA = \"a\x7F\"\n",
       At("x.conf", 2, "control character in the line (write it as an escape such as \\u0000)")},
      // Every key is stated.
      {"", At("x.conf", 1, "missing section [Settings]")},
      {"# only\n# comments\n", At("x.conf", 2, "missing section [Settings]")},
      {TSettingsFile().Remove("EditionKeyHex").Text(),
       At("x.conf", 1, "missing in [Settings]: EditionKeyHex (EditionKeyHex = \"\" states a plain edition)")},
      {TSettingsFile().Remove("MaxResults").Remove("WildcardChar").Text(),
       At("x.conf", 1, "missing in [Settings]: MaxResults, WildcardChar")},
      {TSettingsFile().Remove("SearchCaption").Text(),
       At("x.conf", f.Line("[TableA]"), "missing in [TableA]: SearchCaption")},
      {TSettingsFile().Set("SameAsTableA", "0").Text(),
       At("x.conf", f.Line("[TableB]"), "missing in [TableB]: " + allTexts)},
      // Numbers within their ranges, never wrapped.
      {TSettingsFile().Set("HasNotes", "300").Text(),
       At("x.conf", f.Line("HasNotes"), "HasNotes is out of range (0 to 1)")},
      {TSettingsFile().Set("NumbOfLanguages", "3").Text(),
       At("x.conf", f.Line("NumbOfLanguages"), "NumbOfLanguages is out of range (1 to 2)")},
      {TSettingsFile().Set("MaxResults", "0").Text(),
       At("x.conf", f.Line("MaxResults"), "MaxResults is out of range (1 to 1000000)")},
      {TSettingsFile().Set("MaxResults", "4294969496").Text(),
       At("x.conf", f.Line("MaxResults"), "MaxResults is out of range (1 to 1000000)")},
      {TSettingsFile().Set("MaxResults", "99999999999999999999").Text(),
       At("x.conf", f.Line("MaxResults"), "MaxResults is out of range (1 to 1000000)")},
      {TSettingsFile().Set("MinSearchLength", "0").Text(),
       At("x.conf", f.Line("MinSearchLength"), "MinSearchLength is out of range (1 to 1000)")},
      {TSettingsFile().Set("Lang2NameWidthA", "-39").Text(),
       At("x.conf", f.Line("Lang2NameWidthA"), "Lang2NameWidthA is out of range (1 to 1000)")},
      {TSettingsFile().Set("SameAsTableA", "2").Text(),
       At("x.conf", f.Line("SameAsTableA"), "SameAsTableA is out of range (0 to 1)")},
      {TSettingsFile().Add("[Build]").Add("ExpectedEntries = 4294969496").Text(),
       At("x.conf", f.Line("SameAsTableA") + 2, "ExpectedEntries is out of range (1 to 1000000)")},
      {TSettingsFile().Add("[Build]").Add("ExpectedGroupsA = \"a 1, b 4294967499\"").Text(),
       At("x.conf", f.Line("SameAsTableA") + 2, "a group count is out of range (1 to 1000000)")},
      // Rules between settings, each at the line that breaks it.
      {TSettingsFile().Set("MinSearchLength", "41").Text(),
       At("x.conf", f.Line("MinSearchLength"), "MinSearchLength is greater than MaxSearchLength")},
      {TSettingsFile().Set("EditionKeyHex", "\"4G\"").Set("PassPhrasePrefix", "\"p\"").Text(),
       At("x.conf", f.Line("EditionKeyHex"), "EditionKeyHex must hold hexadecimal digits only")},
      {TSettingsFile().Set("EditionKeyHex", "\"414\"").Set("PassPhrasePrefix", "\"p\"").Text(),
       At("x.conf", f.Line("EditionKeyHex"), "EditionKeyHex must hold whole digit pairs")},
      {TSettingsFile().Set("EditionKeyHex", "\"41\"").Text(),
       At("x.conf", f.Line("PassPhrasePrefix"), "an enciphered edition needs a PassPhrasePrefix")},
      {TSettingsFile().Set("WildcardChar", "\"\"").Text(),
       At("x.conf", f.Line("WildcardChar"), "WildcardChar must be one character")},
      {TSettingsFile().Set("DefaultFirstLetter", "\"ab\"").Text(),
       At("x.conf", f.Line("DefaultFirstLetter"), "DefaultFirstLetter must be empty or one character")},
      {TSettingsFile().Add("[Build]").Add("MaxTermLength1 = 5").Add("MinTermLength = 6").Text(),
       At("x.conf", f.Line("SameAsTableA") + 3, "MinTermLength is greater than a MaxTermLength")},
      {TSettingsFile().InsertAfter("AppID", "AppID = \"x\"").Text(),
       At("x.conf", f.Line("AppID") + 1, "AppID is stated twice")},
      // [Package] names, checked where they are stated.
      {"[Package]\nProgramName = \"My Glossary\"\n",
       At("x.conf", 2, "ProgramName must be 2 or more of a-z 0-9 + - . starting with a letter or digit")},
      {"[Package]\nProgramName = \"-viewer\"\n",
       At("x.conf", 2, "ProgramName must be 2 or more of a-z 0-9 + - . starting with a letter or digit")},
      {"[Package]\nProgramName = \"V\"\n",
       At("x.conf", 2, "ProgramName must be 2 or more of a-z 0-9 + - . starting with a letter or digit")},
      {"[Package]\nAppStreamId = \"org.example\"\n",
       At("x.conf", 2, "AppStreamId must be reverse-DNS like \"org.example.MyGlossary\" (letters, digits, _)")},
      {"[Package]\nAppStreamId = \"org.2x.Viewer\"\n",
       At("x.conf", 2, "AppStreamId must be reverse-DNS like \"org.example.MyGlossary\" (letters, digits, _)")},
      {"[Package]\nAppStreamId = \"org..Viewer\"\n",
       At("x.conf", 2, "AppStreamId must be reverse-DNS like \"org.example.MyGlossary\" (letters, digits, _)")},
      {"[Package]\nAppStreamId = \"org.example.Glossary-Viewer\"\n",
       At("x.conf", 2, "AppStreamId must be reverse-DNS like \"org.example.MyGlossary\" (letters, digits, _)")},
      {"[Package]\nIcon = \"x\"\n", At("x.conf", 2, "unknown key Icon in [Package]")},
  };
  for (const TCase& c : cases) EXPECT_EQ(ErrorOf([&] { ParseEditionText(c.Text, "x.conf"); }), c.Expected) << c.Text;
}

TEST(EditionFile, AcceptsPackageNames) {
  const std::string text = TSettingsFile()
                               .Add("[Package]")
                               .Add("ProgramName = \"glossary-viewer-fr2.0+x\"")
                               .Add("AppStreamId = \"org.example_2.Glossary_Fr2\"")
                               .Text();
  EXPECT_EQ(ErrorOf([&] { ParseEditionText(text, "x.conf"); }), "no error");
}

TEST(GlossarySource, RejectsBadLinesWithFileAndLine) {
  TEditionFile edition = PlainBilingual();
  edition.Checks.MaxTermLength1 = 10;
  struct TCase {
    std::string Text;
    const char* Expected;
  };
  const TCase cases[] = {
      {"# header\nalarm\n", "g.tsv:2: expected 2 or 3 tab-separated columns, found 1"},
      {"alarm\ta\tb\tc\n", "g.tsv:1: expected 2 or 3 tab-separated columns, found 4"},
      {"ok\tgoed\n\talarm\n", "g.tsv:2: empty language-1 term"},
      {"alarm\t\n", "g.tsv:1: empty language-2 term"},
      {"alarm\talarm\r\n", "g.tsv:1: carriage return inside a line (save the file with LF line ends)"},
      {"al\x01rm\talarm\n", "g.tsv:1: control character inside a text"},
      {"al\xC3rm\talarm\n", "g.tsv:1: invalid UTF-8"},
      {"\xC0\xAFx\talarm\n", "g.tsv:1: invalid UTF-8"},
      {"1st\teerste\n", "g.tsv:1: language-1 term does not begin with a letter a to z"},
      {"alarm\t(x) alarm\n", "g.tsv:1: language-2 term does not begin with a letter a to z"},
      {"alarm system x\talarm\n", "g.tsv:1: language-1 term longer than 10 characters"},
      {"alarm\talarm\nalarm\talarm\n", "g.tsv:2: this pair is written twice"},
      {"alarm\talarm\tnote\n", "g.tsv:1: a note in an edition without notes"},
      {"alarm \talarm\n", "g.tsv:1: language-1 term has leading or trailing white space"},
      // Characters that hide in a term or change how it is shown.
      {"ok\tgoed\nfire\xE2\x80\xA8"
       "alarm\tbrandalarm\n",
       "g.tsv:2: language-1 term holds U+2028, a control or format character that has no place in it"},
      {"alarm\tbrand\xC2\x85melder\n",
       "g.tsv:1: language-2 term holds U+0085, a control or format character that has no place in it"},
      {"alarm\t\xE2\x80\xAE"
       "alarm\n",
       "g.tsv:1: language-2 term holds U+202E, a control or format character that has no place in it"},
      {"al\x7Frm\talarm\n",
       "g.tsv:1: language-1 term holds U+007F, a control or format character that has no place in it"},
      {"alarm\xC2\xA0\talarm\n", "g.tsv:1: language-1 term has leading or trailing white space"},
      {"alarm\talarm\xE2\x80\xAF\n", "g.tsv:1: language-2 term has leading or trailing white space"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ErrorOf([&] { ParseGlossarySource(c.Text, "g.tsv", edition); }), c.Expected) << c.Text;

  edition.Settings.HasNotes = 1;
  EXPECT_EQ(ErrorOf([&] {
              ParseGlossarySource(
                  "alarm\talarm\tsee\xE2\x80\x8B"
                  "also\n",
                  "g.tsv", edition);
            }),
            "g.tsv:1: note holds U+200B, a control or format character that has no place in it");
}

TEST(GlossarySource, AcceptsAByteOrderMark) {
  const auto pairs = ParseGlossarySource(
      "\xEF\xBB\xBF"
      "alarm\talarm\nbell\tbel\n",
      "g.tsv", PlainBilingual());
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].Term1, u"alarm");
  EXPECT_EQ(pairs[0].Line, 1);
}

TEST(GlossarySource, GroupLetters) {
  EXPECT_EQ(GroupLetterOf(u"École"), u'e');
  EXPECT_EQ(GroupLetterOf(u"Öresund"), u'o');
  EXPECT_EQ(GroupLetterOf(u"œil"), u'o');
  EXPECT_EQ(GroupLetterOf(u"zone"), u'z');
  EXPECT_EQ(GroupLetterOf(u"ß"), 0);
  EXPECT_EQ(GroupLetterOf(u"'s-nachts"), 0);
  EXPECT_EQ(GroupLetterOf(u""), 0);
}

TEST(TableBuilder, OrdersLinksAndChecks) {
  TEditionFile edition = PlainBilingual();
  const auto pairs =
      ParseGlossarySource("beta\tzebra\nAlpha\tappel\nalpha\tAppel\nécho\tEcho\nbeam\taap\n", "g.tsv", edition);
  const TBuiltTable t = BuildTable(pairs, edition, "g.tsv");
  std::vector<std::u16string> a, b;
  for (const auto& e : t.DictionaryA) a.push_back(e.DELanguageA);
  for (const auto& e : t.DictionaryB) b.push_back(e.DELanguageA);
  // Case- and accent-blind, ties broken by the exact text.
  EXPECT_EQ(a, (std::vector<std::u16string>{u"Alpha", u"alpha", u"beam", u"beta", u"écho"}));
  EXPECT_EQ(b, (std::vector<std::u16string>{u"aap", u"Appel", u"appel", u"Echo", u"zebra"}));
  EXPECT_EQ(t.DictionaryA[0].DEID, PairIdentifiers(5)[1]);  // "Alpha" is the source's pair 1
  EXPECT_EQ(t.DictionaryB[t.DictionaryA[0].DELanguageB].DELanguageA, u"appel");
  ASSERT_EQ(t.FirstLettersA.size(), 3u);
  EXPECT_EQ(t.FirstLettersA[2].FLetter, u"e");
  EXPECT_EQ(t.FirstLettersA[2].FIndexPosition, 4);
  EXPECT_TRUE(CheckInvariants(t.DictionaryA, t.DictionaryB, t.FirstLettersA, t.FirstLettersB, t.EntryNotes,
                              TInvariantOptions{false, false})
                  .empty());
}

// With identifiers equal to list positions, a reader that mixed the two up
// would still find the right note; they must differ.
TEST(TableBuilder, IdentifiersFollowNeitherListsOrder) {
  TEditionFile edition = PlainBilingual();
  edition.Settings.HasNotes = 1;
  std::string source;
  for (char c = 'a'; c <= 'z'; ++c)  // already in the order of both lists
    source += std::string("a") + c + "\tb" + c + "\tnote " + c + "\n";
  const auto pairs = ParseGlossarySource(source, "g.tsv", edition);
  const TBuiltTable t = BuildTable(pairs, edition, "g.tsv");
  int atOwnPosition = 0;
  for (std::size_t i = 0; i < t.DictionaryA.size(); ++i) {
    const TDictionaryEntry& a = t.DictionaryA[i];
    const TDictionaryEntry& b = t.DictionaryB[static_cast<std::size_t>(a.DELanguageB)];
    atOwnPosition += a.DEID == static_cast<std::int32_t>(i);
    EXPECT_EQ(b.DEID, a.DEID);
    EXPECT_EQ(t.EntryNotes[static_cast<std::size_t>(a.DEID)], u"note " + a.DELanguageA.substr(1));
  }
  EXPECT_LE(atOwnPosition, 2);
  std::vector<std::int32_t> ids = PairIdentifiers(2200);
  EXPECT_LE(std::count_if(ids.begin(), ids.end(), [i = 0](std::int32_t id) mutable { return id == i++; }), 1);
  std::sort(ids.begin(), ids.end());
  for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], static_cast<std::int32_t>(i));
  // The shipped table too.
  const TGlossaryTable& shipped = *ShippedEdition().Table;
  int shippedAtOwnPosition = 0;
  for (std::int32_t i = 0; i < shipped.NumbOfEntries; ++i) shippedAtOwnPosition += shipped.ListA[i].ID == i;
  EXPECT_LT(shippedAtOwnPosition, shipped.NumbOfEntries / 100);
}

TEST(TableBuilder, EnciphersEveryTextAndDeciphersItBack) {
  const TEditionFile edition = ParseEditionText(TSettingsFile()
                                                    .Set("PassPhrasePrefix", "\"abcdefghij\"")
                                                    .Set("EditionKeyHex", "\"0102\"")
                                                    .Set("HasNotes", "1")
                                                    .Text(),
                                                "k");
  const auto pairs = ParseGlossarySource("alarm\talarm\tline one\\nline two\nbell\tbel\n", "g.tsv", edition);
  const TBuiltTable t = BuildTable(pairs, edition, "g.tsv");
  const std::vector<std::int32_t> ids = PairIdentifiers(2);
  EXPECT_NE(t.DictionaryA[0].DELanguageA, u"alarm");
  EXPECT_EQ(DecryptThis(t.DictionaryA[0].DELanguageA, u"abcdefghij", u"\x01\x02"), u"alarm");
  EXPECT_EQ(DecryptThis(t.EntryNotes[static_cast<std::size_t>(ids[0])], u"abcdefghij", u"\x01\x02"),
            u"line one\r\nline two");
  EXPECT_TRUE(t.EntryNotes[static_cast<std::size_t>(ids[1])].empty());
}

// Faults only the built table shows, reported where the edition states what
// the table breaks.
TEST(TableBuilder, RefusesTablesThatDifferFromTheSettings) {
  struct TCase {
    TSettingsFile Settings;
    std::string Source;
    std::string Expected;
  };
  const std::string three = "alarm\talarm\nbell\tbel\nbeam\tbalk\n";
  TSettingsFile build;
  build.Add("[Build]");
  const int buildLine = build.Line("[Build]");
  const TCase cases[] = {
      {TSettingsFile(build).Add("ExpectedEntries = 4"), three,
       At("x.conf", buildLine + 1, "g.tsv holds 3 pairs, but ExpectedEntries states 4")},
      {TSettingsFile(build).Add("ExpectedGroupsA = \"a 1, b 2\"").Add("ExpectedGroupsB = \"a 1, b 1, c 1\""), three,
       At("x.conf", buildLine + 2, "list B groups differ from the stated counts: b: 2 (stated 1); c: 0 (stated 1);")},
      {TSettingsFile(build).Add("ExpectedGroupsA = \"a 1, b 1\""), three,
       At("x.conf", buildLine + 1, "list A groups differ from the stated counts: b: 2 (stated 1);")},
      {TSettingsFile().Set("DefaultFirstLetter", "\"q\""), three,
       At("x.conf", build.Line("DefaultFirstLetter"),
          "DefaultFirstLetter is neither WildcardChar nor a group letter of list A")},
      {TSettingsFile().Set("DefaultFirstLetter", "\"A\""), three,
       At("x.conf", build.Line("DefaultFirstLetter"),
          "DefaultFirstLetter is neither WildcardChar nor a group letter of list A")},
      {TSettingsFile(), "# nothing\n", "g.tsv:1: the glossary holds no pair"},
      // What passes.
      {TSettingsFile(build).Add("ExpectedEntries = 3").Add("ExpectedGroupsA = \"a 1, b 2\""), three, "no error"},
      {TSettingsFile().Set("DefaultFirstLetter", "\"b\""), three, "no error"},
      {TSettingsFile().Set("DefaultFirstLetter", "\"*\""), three, "no error"},
      {TSettingsFile().Set("DefaultFirstLetter", "\"\""), three, "no error"},
  };
  for (const TCase& c : cases) {
    const TEditionFile edition = ParseEditionText(c.Settings.Text(), "x.conf");
    EXPECT_EQ(ErrorOf([&] { BuildTable(ParseGlossarySource(c.Source, "g.tsv", edition), edition, "g.tsv"); }),
              c.Expected)
        << c.Settings.Text();
  }
}

TEST(CppWriter, WritesAtomicallyAndEscapesTexts) {
  const TTempDir dir;
  const std::string path = dir.File("out.cpp");
  TEditionFile edition = PlainBilingual();
  edition.Settings.AppTitleA =
      u"é\"\\\x01"
      u"1?";
  edition.Settings.AppID = std::u16string(
      u"Dravo\0"
      u"007",
      9);
  const auto pairs = ParseGlossarySource("alarm\talarm\n", "g.tsv", edition);
  WriteFileAtomically(path, WriteEditionSource(edition, BuildTable(pairs, edition, "g.tsv"), "MyEdition"));
  const std::string source = ReadAll(path);
  EXPECT_NE(source.find("e.Settings.AppTitleA = std::u16string((u\"\\x00E9\\\"\\\\\\x0001\" u\"1\\x003F\"), 6);"),
            std::string::npos);
  EXPECT_NE(source.find("e.Settings.AppID = std::u16string((u\"Dravo\\x0000\" u\"007\"), 9);"), std::string::npos);
  EXPECT_NE(source.find("const TEdition& MyEdition()"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  // A directory that cannot be written leaves nothing behind.
  EXPECT_THROW(WriteFileAtomically(dir.File("missing/out.cpp"), "x"), EGenError);
}

// Built by the generator at build time: every unit arrives, the NUL included.
TEST(CppWriter, CompiledTextKeepsEveryUnit) {
  EXPECT_EQ(TestEditionNulText().Settings.AppID, std::u16string(u"Dravo\0"
                                                                u"007",
                                                                9));
}

TEST(CppWriter, NameMustBeACppIdentifier) {
  const std::pair<const char*, bool> cases[] = {
      {"MyEdition", true}, {"_x1", true},    {"TestEdition2", true}, {"", false},
      {"1x", false},       {"a-b", false},   {"a b", false},         {"S;int", false},
      {"int", false},      {"x(){}", false}, {"\xC3\xA9", false},    {"namespace", false},
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(IsCppIdentifier(name), ok) << name;
  const TEditionFile edition = PlainBilingual();
  const TBuiltTable table = BuildTable(ParseGlossarySource("alarm\talarm\n", "g.tsv", edition), edition, "g.tsv");
  EXPECT_THROW(WriteEditionSource(edition, table, "X() {} int y"), std::invalid_argument);
}

// The names the build installs an edition under: stated in [Package], or
// derived from the menu name and the web address.
TEST(EditionIdentity, StatedOrDerivedNames) {
  struct TCase {
    std::vector<std::pair<std::string, std::string>> Set;
    std::vector<std::string> Add;
    std::string ProgramName, AppId;
  };
  const TCase cases[] = {
      {{{"AppShortTitle", "\"Fire Safety Glossary\""}, {"MakerWebAddress", "\"https://fire.example.net/\""}},
       {},
       "fire-safety-glossary",
       "net.example.fire.FireSafetyGlossary"},
      // Only ASCII letters and digits survive.
      {{{"AppShortTitle", "\"Glossaire S\\u00E9curit\\u00E9\""},
        {"MakerWebAddress", "\"https://glossary.example.org/\""}},
       {},
       "glossaire-s-curit",
       "org.example.glossary.GlossaireSCurit"},
      {{{"AppShortTitle", "\"  Fire  safety\\u2014glossary  \""}, {"MakerWebAddress", "\"https://fire.example.net/\""}},
       {},
       "fire-safety-glossary",
       "net.example.fire.FireSafetyGlossary"},
      // No short title: the window title.
      {{{"AppShortTitle", "\"\""},
        {"AppTitleA", "\"Lock Terms\""},
        {"MakerWebAddress", "\"https://locks.example.org\""}},
       {},
       "lock-terms",
       "org.example.locks.LockTerms"},
      // Host in lower case without www., port and path; a leading digit gets an underscore.
      {{{"AppShortTitle", "\"3D Glossary\""}, {"MakerWebAddress", "\"http://WWW.Example.COM:8080/path\""}},
       {},
       "3d-glossary",
       "com.example._3DGlossary"},
      {{{"AppShortTitle", "\"Glossary\""}, {"MakerWebAddress", "\"ftp://1st.my-site.org\""}},
       {},
       "glossary",
       "org.my_site._1st.Glossary"},
      // No host: org.example.
      {{{"AppShortTitle", "\"Glossary\""}, {"MakerWebAddress", "\"\""}}, {}, "glossary", "org.example.Glossary"},
      {{{"AppShortTitle", "\"Glossary\""}, {"MakerWebAddress", "\"mailto:terms@example.net\""}},
       {},
       "glossary",
       "org.example.Glossary"},
      // Stated names win, even where no name could be derived.
      {{{"AppShortTitle", "\"x\""}, {"MakerWebAddress", "\"https://localhost/\""}},
       {"[Package]", "ProgramName = \"terms\"", "AppStreamId = \"org.example.Terms\""},
       "terms",
       "org.example.Terms"},
  };
  for (const TCase& c : cases) {
    TSettingsFile file;
    for (const auto& [key, value] : c.Set) file.Set(key, value);
    for (const std::string& line : c.Add) file.Add(line);
    const TEditionIdentity id = IdentityOf(ParseEditionText(file.Text(), "x.conf"));
    EXPECT_EQ(id.ProgramName, c.ProgramName) << file.Text();
    EXPECT_EQ(id.AppId, c.AppId) << file.Text();
  }
}

TEST(EditionIdentity, RefusesNamesThatCannotBeDerivedAtTheirSetting) {
  const TSettingsFile f;
  struct TCase {
    std::string ShortTitle, WebAddress, Expected;
  };
  const std::string programHint = "is no Debian package name: state ProgramName in a [Package] section";
  const std::string idHint =
      "(from MakerWebAddress and AppShortTitle) is no reverse-DNS id: state AppStreamId in a "
      "[Package] section";
  const TCase cases[] = {
      {"x", "https://fire.example.net/",
       At("x.conf", f.Line("AppShortTitle"), "the program name \"x\" (from AppShortTitle) " + programHint)},
      {"\\u00C9\\u00E9", "https://fire.example.net/",
       At("x.conf", f.Line("AppShortTitle"), "the program name \"\" (from AppShortTitle) " + programHint)},
      {"Glossary", "https://localhost/",
       At("x.conf", f.Line("MakerWebAddress"), "the id \"localhost.Glossary\" " + idHint)},
      {"Glossary", "https://example.org./",
       At("x.conf", f.Line("MakerWebAddress"), "the id \".org.example.Glossary\" " + idHint)},
      {"Glossary", "https://www./", At("x.conf", f.Line("MakerWebAddress"), "the id \".Glossary\" " + idHint)},
  };
  for (const TCase& c : cases) {
    const std::string text = TSettingsFile()
                                 .Set("AppShortTitle", "\"" + c.ShortTitle + "\"")
                                 .Set("MakerWebAddress", "\"" + c.WebAddress + "\"")
                                 .Text();
    EXPECT_EQ(ErrorOf([&] { IdentityOf(ParseEditionText(text, "x.conf")); }), c.Expected) << c.ShortTitle;
  }
}

TEST(EditionIdentity, TextsAndLanguages) {
  const TEditionFile shipped = ReadEditionFile(GV_EDITION_DIR "/edition.conf");
  const TEditionIdentity id = IdentityOf(shipped);
  EXPECT_EQ(id.ProgramName, "glossary-viewer");
  EXPECT_EQ(id.AppId, "org.example.GlossaryViewer");
  EXPECT_EQ(id.ShortTitle, "Security Systems Glossary");
  EXPECT_EQ(id.Lang1, "English");
  EXPECT_EQ(id.Lang2, "Dutch");
  EXPECT_EQ(id.WebAddress, Utf16ToUtf8(shipped.Settings.MakerWebAddress));

  // One line each, and one CMake list element; one language: no second name.
  const std::string text = TSettingsFile()
                               .Set("AppShortTitle", "\"Terms\"")
                               .Set("AppTitleA", "\"Terms; \\u00E9\\r\\nand\\tmore\"")
                               .Set("NumbOfLanguages", "1")
                               .Set("LangName", "\"Fran\\u00E7ais\"")
                               .Text();
  const TEditionIdentity one = IdentityOf(ParseEditionText(text, "x.conf"));
  EXPECT_EQ(one.Title, "Terms, \xC3\xA9 and more");
  EXPECT_EQ(one.Lang1,
            "Fran\xC3\xA7"
            "ais");
  EXPECT_EQ(one.Lang2, "");
}

// What CMake reads back is what was written, whatever the texts hold.
TEST(EditionIdentity, CMakeReadsTheValuesBack) {
  TEditionIdentity id;
  id.ProgramName = "terms";
  id.AppId = "org.example.Terms";
  id.ShortTitle = "a \"quoted\" title";
  id.Title = "back\\slash \\n ${CMAKE_COMMAND} $ENV{HOME} @GV_TITLE@";
  id.Description = "caf\xC3\xA9 # not a comment )";
  id.WebAddress = "https://example.org/?a=1&b=2";
  id.Lang1 = "English";
  const TTempDir dir;
  const std::string names = dir.Write("names.cmake", IdentityCMakeText(id));
  const std::string script =
      dir.Write("show.cmake", "include(" + names +
                                  ")\n"
                                  "foreach(n PROGRAM_NAME APP_ID SHORT_TITLE TITLE DESCRIPTION WEB_ADDRESS "
                                  "LANG1 LANG2)\n"
                                  "  message(\"${n}=[${GV_${n}}]\")\n"
                                  "endforeach()\n");
  FILE* pipe = popen((std::string("cmake -P ") + script + " 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string shown;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) shown += buffer;
  EXPECT_EQ(pclose(pipe), 0) << shown;
  EXPECT_EQ(shown, "PROGRAM_NAME=[terms]\nAPP_ID=[org.example.Terms]\nSHORT_TITLE=[" + id.ShortTitle + "]\nTITLE=[" +
                       id.Title + "]\nDESCRIPTION=[" + id.Description + "]\nWEB_ADDRESS=[" + id.WebAddress +
                       "]\nLANG1=[English]\nLANG2=[]\n");
}

// The installer's licence page shows what the about panel's memo shows, in
// interface A, with every line break as CR LF.
TEST(LicenceText, TheAboutMemoOfInterfaceA) {
  struct TCase {
    int FreeEdition;
    std::string Terms1, Terms2, Warranty1, Warranty2;
    std::u16string Expected;
  };
  const TCase cases[] = {
      {0, "T\\r\\n\\r\\nuse", " it", "W\\r\\n\\r\\nas is", ".", u"T\r\n\r\nuse it\r\n\r\nW\r\n\r\nas is."},
      {1, "T\\r\\n\\r\\nuse", " it", "W\\r\\n\\r\\nas is", ".", u"W\r\n\r\nas is."},
      // Bare LF and bare CR become CR LF; CR LF stays one break.
      {0, "a\\nb\\rc", "\\r\\n", "d\\n\\n", "e\\r", u"a\r\nb\r\nc\r\n\r\n\r\nd\r\n\r\ne\r\n"},
      {1, "", "", "\\u00E9\\n", "", u"\u00E9\r\n"},
  };
  for (const TCase& c : cases) {
    const std::string text = TSettingsFile()
                                 .Set("FreeEdition", std::to_string(c.FreeEdition))
                                 .Set("TermsText1", "\"" + c.Terms1 + "\"")
                                 .Set("TermsText2", "\"" + c.Terms2 + "\"")
                                 .Set("WarrantyText1", "\"" + c.Warranty1 + "\"")
                                 .Set("WarrantyText2", "\"" + c.Warranty2 + "\"")
                                 // Interface B's texts are not the page's.
                                 .Add("TermsText1 = \"B terms\"")
                                 .Add("WarrantyText1 = \"B warranty\"")
                                 .Text();
    EXPECT_EQ(LicenceTextOf(ParseEditionText(text, "x.conf")), c.Expected) << c.Terms1 << c.Warranty1;
  }
}

TEST(LicenceText, FileIsUtf16LittleEndianAfterAByteOrderMark) {
  EXPECT_EQ(Utf16LeFileBytes(u""), "\xFF\xFE");
  // e acute, a euro sign and a character beyond the BMP (a surrogate pair).
  EXPECT_EQ(Utf16LeFileBytes(u"A\u00E9\u20AC\U0001F600\r\n"), std::string("\xFF\xFE"
                                                                          "A\0\xE9\0\xAC\x20\x3D\xD8\x00\xDE\r\0\n\0",
                                                                          16));
}

TEST(LicenceText, CommandWritesTheFileOrFailsWithoutIt) {
  const TTempDir dir;
  dir.Write("edition.conf", TSettingsFile()
                                .Set("FreeEdition", "0")
                                .Set("TermsText1", "\"Gebruik\\u00E9\"")
                                .Set("TermsText2", "\"\"")
                                .Set("WarrantyText1", "\"Garantie\"")
                                .Set("WarrantyText2", "\"\"")
                                .Text());
  std::ostringstream err;
  EXPECT_EQ(LicenceCommand(dir.Path.string(), dir.File("licence.txt"), err), 0) << err.str();
  EXPECT_EQ(ReadAll(dir.File("licence.txt")), Utf16LeFileBytes(u"Gebruik\u00E9\r\n\r\nGarantie"));
  EXPECT_EQ(err.str(), "");

  // A fault in the settings names its line and writes nothing.
  dir.Write("edition.conf", TSettingsFile().Set("FreeEdition", "7").Text());
  EXPECT_EQ(LicenceCommand(dir.Path.string(), dir.File("other.txt"), err), 1);
  EXPECT_EQ(
      err.str().rfind(dir.File("edition.conf") + ":" + std::to_string(TSettingsFile().Line("FreeEdition")) + ": ", 0),
      0u)
      << err.str();
  EXPECT_FALSE(std::filesystem::exists(dir.File("other.txt")));

  dir.Write("edition.conf", TSettingsFile().Text());
  std::ostringstream unwritable;
  EXPECT_EQ(LicenceCommand(dir.Path.string(), dir.File("no/such/dir/licence.txt"), unwritable), 1);
  EXPECT_EQ(unwritable.str(), dir.File("no/such/dir/licence.txt") + ": cannot be written\n");
}

// The command-line tool, as a maintainer uses it.
std::string RunCommand(const std::string& command, int& status) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) output += buffer;
  status = pipe ? pclose(pipe) : -1;
  return output;
}

std::string Ascii(const std::u16string& text) { return {text.begin(), text.end()}; }

// "ab" as UTF-16LE: 61 00 62 00
constexpr const char* kPassHexAb = "61006200";

TEST(GeneratorTool, EncodeAndDecodeRoundTripWithThePhraseFromTheEnvironment) {
  int status = 0;
  const std::string tool = GLOSSARY_GEN;
  const std::string env = std::string("GV_TEST_PASS=") + kPassHexAb + " ";
  const std::string stored =
      RunCommand("printf 'fire alarm\\ncoördinatie\\n' | " + env + tool + " encode --pass-env GV_TEST_PASS", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(stored.substr(0, stored.find('\n')), Ascii(EncryptThis(u"fire alarm", u"a", u"b")));
  const std::string back =
      RunCommand("printf '" + stored + "' | " + env + tool + " decode --pass-env GV_TEST_PASS", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(back, "fire alarm\ncoördinatie\n");
}

TEST(GeneratorTool, ThePhraseComesFromAFileAndNeverFromTheCommandLine) {
  const TTempDir dir;
  const std::string passFile = dir.Write("pass", std::string(kPassHexAb) + "\n");
  const std::string err = dir.File("err");
  int status = 0;
  const std::string tool = GLOSSARY_GEN;
  EXPECT_EQ(RunCommand("printf 'fire alarm\\n' | " + tool + " encode --pass-file " + passFile, status),
            Ascii(EncryptThis(u"fire alarm", u"a", u"b")) + "\n");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(RunCommand("printf 'fire alarm\\n' | " + tool + " encode --pass-hex " + kPassHexAb + " 2>" + err, status),
            "");
  EXPECT_NE(status, 0);
  EXPECT_NE(ReadAll(err).find("--pass-hex is not accepted"), std::string::npos) << ReadAll(err);
  RunCommand("printf 'x\\n' | " + tool + " encode --pass-env GV_TEST_UNSET_VARIABLE 2>" + err, status);
  EXPECT_NE(status, 0);
  EXPECT_NE(ReadAll(err).find("GV_TEST_UNSET_VARIABLE is not set"), std::string::npos) << ReadAll(err);
}

// Output lines stay in step with the input: a failed line gives an empty one.
TEST(GeneratorTool, DecodeRefusesMalformedBase64LineByLine) {
  const TTempDir dir;
  const std::string err = dir.File("err");
  const std::string tool = GLOSSARY_GEN;
  const std::string shown = Utf16ToUtf8(DecryptThis(u"QUJD", u"a", u"b"));
  for (const char* bad : {"QUJD*EFC", "Q===", "QU=D", "QUJ"}) {
    int status = 0;
    const std::string out =
        RunCommand(std::string("printf 'QUJD\\n") + bad + "\\nQUJD\\n' | GV_TEST_PASS=" + kPassHexAb + " " + tool +
                       " decode --pass-env GV_TEST_PASS 2>" + err,
                   status);
    EXPECT_NE(status, 0) << bad;
    EXPECT_EQ(out, shown + "\n\n" + shown + "\n") << bad;
    EXPECT_EQ(ReadAll(err).rfind("stdin:2: not valid Base64", 0), 0u) << bad << ": " << ReadAll(err);
  }
}

TEST(GeneratorTool, EncodeKeepsLinesInStepAfterInvalidUtf8) {
  int status = 0;
  const std::string out = RunCommand(std::string("printf 'a\\n\\303\\nb\\n' | GV_TEST_PASS= ") + GLOSSARY_GEN +
                                         " encode --pass-env GV_TEST_PASS 2>/dev/null",
                                     status);
  EXPECT_NE(status, 0);
  EXPECT_EQ(out, "a\n\nb\n");
}

struct TBuildRun {
  int Status = 0;
  std::string Message;
};

TBuildRun RunBuild(const std::string& settings, const std::string& source, const std::string& output,
                   const std::string& name = "X") {
  TBuildRun run;
  run.Message = RunCommand(std::string(GLOSSARY_GEN) + " build --settings '" + settings + "' --source '" + source +
                               "' --output '" + output + "' --name '" + name + "' 2>&1",
                           run.Status);
  return run;
}

TEST(GeneratorTool, BuildFailsCleanly) {
  const TTempDir dir;
  const std::string conf = dir.Write("e.conf", TSettingsFile().Text());
  const std::string good = dir.Write("g.tsv", "alarm\talarm\n");
  const std::string out = dir.File("out.cpp");
  struct TCase {
    std::string Settings, Source, Name, Expected;
  };
  const TCase cases[] = {
      {conf, dir.Write("bad.tsv", "alarm\talarm\n9 volt\tnegen volt\n"), "X",
       dir.File("bad.tsv") + ":2: language-1 term does not begin with a letter a to z"},
      {dir.Path.string(), good, "X", dir.Path.string() + ": not a regular file"},
      {conf, dir.Path.string(), "X", dir.Path.string() + ": not a regular file"},
      {dir.File("missing.conf"), good, "X", dir.File("missing.conf") + ": cannot open the file"},
      {conf, good, "X(){} int y", "--name must be a C++ identifier"},
  };
  for (const TCase& c : cases) {
    const TBuildRun run = RunBuild(c.Settings, c.Source, out, c.Name);
    EXPECT_NE(run.Status, 0) << c.Expected;
    EXPECT_NE(run.Message.find(c.Expected), std::string::npos) << run.Message;
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(out + ".tmp"));
  }
  const TBuildRun run = RunBuild(conf, good, out, "X");
  EXPECT_EQ(run.Status, 0) << run.Message;
  EXPECT_TRUE(std::filesystem::exists(out));
}

TEST(GeneratorTool, IdentityPrintsTheEditionsNames) {
  int status = 0;
  const std::string tool = GLOSSARY_GEN;
  EXPECT_EQ(RunCommand(tool + " identity " GV_EDITION_DIR "/../test-editions/own-edition", status),
            "set(GV_PROGRAM_NAME \"fire-safety-glossary\")\n"
            "set(GV_APP_ID \"net.example.fire.FireSafetyGlossary\")\n"
            "set(GV_SHORT_TITLE \"Fire Safety Glossary\")\n"
            "set(GV_TITLE \"Fire Safety Glossary English-Dutch\")\n"
            "set(GV_DESCRIPTION \"Twelve English and Dutch terms of fire safety: a test edition.\")\n"
            "set(GV_WEB_ADDRESS \"https://fire.example.net/\")\n"
            "set(GV_LANG1 \"English\")\n"
            "set(GV_LANG2 \"Dutch\")\n"
            "set(GV_GLOSSARY_SOURCE \"" GV_EDITION_DIR "/../test-editions/own-edition/glossary.tsv\")\n");
  EXPECT_EQ(status, 0);

  const TTempDir dir;
  dir.Write("edition.conf", TSettingsFile().Set("AppShortTitle", "\"x\"").Text());
  const std::string out = RunCommand(tool + " identity " + dir.Path.string() + " 2>" + dir.File("err"), status);
  EXPECT_NE(status, 0);
  EXPECT_EQ(out, "");
  EXPECT_EQ(
      ReadAll(dir.File("err"))
          .rfind(dir.File("edition.conf") + ":" + std::to_string(TSettingsFile().Line("AppShortTitle")) + ": ", 0),
      0u)
      << ReadAll(dir.File("err"));
}

TEST(GeneratorTool, LicenceWritesTheEditionsLicencePage) {
  const TTempDir dir;
  const std::string edition = GV_EDITION_DIR "/../test-editions/own-edition";
  int status = 0;
  const std::string tool = GLOSSARY_GEN;
  RunCommand(tool + " licence " + edition + " " + dir.File("licence.txt"), status);
  EXPECT_EQ(status, 0);
  const std::string bytes = ReadAll(dir.File("licence.txt"));
  EXPECT_EQ(bytes, Utf16LeFileBytes(LicenceTextOf(ReadEditionFile(edition + "/edition.conf"))));
  // A free edition: the warranty alone.
  EXPECT_EQ(bytes.substr(0, 8), std::string("\xFF\xFEW\0A\0R\0", 8));
}

// Settings of a TBX source: [Build] names it and tells its languages apart.
TSettingsFile TbxSettings() {
  TSettingsFile file;
  file.Set("DefaultFirstLetter", "\"\"")
      .Add("[Build]")
      .Add("GlossarySource = \"g.tbx\"")
      .Add("Language1Codes = \"en, en-GB\"")
      .Add("Language2Codes = \"nl, nl-BE\"")
      .Add("RegionQualifiers = \"nl-BE Belgium\"");
  return file;
}

TEditionFile TbxEdition(const TSettingsFile& file = TbxSettings()) { return ParseEditionText(file.Text(), "x.conf"); }

// A TBX 2 file whose entries start on line 4.
std::string Tbx2(const std::string& entries) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<martif type=\"TBX-Basic\" xml:lang=\"en\">\n<text><body>\n" +
         entries + "</body></text>\n</martif>\n";
}

// One entry on one line: a language section for each code with its terms.
std::string Entry(const std::vector<std::pair<std::string, std::vector<std::string>>>& languages,
                  const std::string& extra = "") {
  std::string out = "<termEntry>" + extra;
  for (const auto& [code, terms] : languages) {
    out += "<langSet xml:lang=\"" + code + "\">";
    for (const std::string& term : terms) out += "<tig><term>" + term + "</term></tig>";
    out += "</langSet>";
  }
  return out + "</termEntry>\n";
}

std::vector<std::string> PairTexts(const std::vector<TSourcePair>& pairs) {
  std::vector<std::string> out;
  for (const TSourcePair& p : pairs)
    out.push_back(Utf16ToUtf8(p.Term1) + " | " + Utf16ToUtf8(p.Term2) + " | " + Utf16ToUtf8(p.Note) + " @" +
                  std::to_string(p.Line));
  return out;
}

TEST(TbxSource, SettingsNameTheSourceAndItsLanguages) {
  const TEditionFile f = TbxEdition();
  EXPECT_EQ(f.Source.GlossarySource, u"g.tbx");
  EXPECT_EQ(f.Source.Language1Codes, (std::vector<std::string>{"en", "en-GB"}));
  EXPECT_EQ(f.Source.Language2Codes, (std::vector<std::string>{"nl", "nl-BE"}));
  ASSERT_EQ(f.Source.RegionQualifiers.size(), 1u);
  EXPECT_EQ(f.Source.RegionQualifiers[0].second, u"Belgium");
  EXPECT_EQ(SourcePathOf(ParseEditionText(TbxSettings().Text(), "/e/dir/edition.conf")), "/e/dir/g.tbx");
  EXPECT_EQ(SourcePathOf(PlainBilingual()), "glossary.tsv");
  // Written out and read back, and left out where they are the defaults.
  const std::string text = WriteEditionText(f);
  EXPECT_EQ(WriteEditionText(ParseEditionText(text, "w.conf")), text);
  EXPECT_EQ(WriteEditionText(PlainBilingual()).find("GlossarySource"), std::string::npos);

  const TSettingsFile base = TbxSettings();
  const int line = base.Line("GlossarySource");
  struct TCase {
    TSettingsFile Settings;
    std::string Expected;
  };
  const TCase cases[] = {
      {TSettingsFile(base).Set("GlossarySource", "\"terms.xlsx\""),
       At("x.conf", line, "GlossarySource must name a .tsv or a .tbx file")},
      {TSettingsFile(base).Remove("Language1Codes"),
       At("x.conf", line, "a TBX source needs Language1Codes, the xml:lang codes of language 1 (\"en, en-GB\")")},
      {TSettingsFile(base).Remove("Language2Codes").Remove("RegionQualifiers"),
       At("x.conf", line, "a TBX source needs Language2Codes, the xml:lang codes of language 2 (\"nl, nl-BE\")")},
      {TSettingsFile(base).Set("Language2Codes", "\"nl, EN-gb\""),
       At("x.conf", base.Line("Language2Codes"),
          "the language code EN-gb is in both Language1Codes and Language2Codes")},
      {TSettingsFile(base).Set("RegionQualifiers", "\"fr-BE Belgium\""),
       At("x.conf", base.Line("RegionQualifiers"),
          "the region qualifier's code fr-BE is in neither Language1Codes nor Language2Codes")},
      {TSettingsFile(base).Set("RegionQualifiers", "\"nl-BE\""),
       At("x.conf", base.Line("RegionQualifiers"),
          "region qualifiers are written \"nl-BE Belgium, en-US United States\"")},
      {TSettingsFile(base).Set("RegionQualifiers", "\"nl-BE (Belgium)\""),
       At("x.conf", base.Line("RegionQualifiers"),
          "region qualifiers are written \"nl-BE Belgium, en-US United States\"")},
      {TSettingsFile(base).Set("Language1Codes", "\"en_GB\""),
       At("x.conf", base.Line("Language1Codes"), "language codes are written \"en, en-GB\" (letters, digits and -)")},
      {TSettingsFile(base).Set("Language1Codes", "\"en,,de\""),
       At("x.conf", base.Line("Language1Codes"), "language codes are written \"en, en-GB\"")},
      {TSettingsFile(base).Add("SkipIncompleteEntries = 2"),
       At("x.conf", base.Line("RegionQualifiers") + 1, "SkipIncompleteEntries is out of range (0 to 1)")},
      // One language: no language-2 codes needed.
      {TSettingsFile(base).Remove("Language2Codes").Remove("RegionQualifiers").Set("NumbOfLanguages", "1"), "no error"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ErrorOf([&] { ParseEditionText(c.Settings.Text(), "x.conf"); }), c.Expected) << c.Settings.Text();
}

// The same termbase as TSV, TBX 2 and TBX 3 builds the same table.
TEST(TbxSource, BothDialectsBuildTheTableOfTheTsv) {
  const std::string dir = GV_EDITION_DIR "/../test-editions/";
  std::vector<std::vector<std::string>> read;
  for (const char* conf : {"termbase-tsv.conf", "termbase-tbx2.conf", "termbase-tbx3.conf"}) {
    const TEditionFile edition = ReadEditionFile(dir + conf);
    read.push_back(PairTexts(ReadGlossarySource(SourcePathOf(edition), edition)));
  }
  ASSERT_EQ(read[0].size(), 8u);
  EXPECT_EQ(read[0][3].substr(0, read[0][3].find(" @")),
            "door entry system (Belgium) | parlofoon | Speaks with the visitor at the door.");
  auto withoutLines = [](std::vector<std::string> pairs) {
    for (std::string& p : pairs) p.erase(p.find(" @"));
    return pairs;
  };
  EXPECT_EQ(withoutLines(read[1]), withoutLines(read[0]));
  EXPECT_EQ(withoutLines(read[2]), withoutLines(read[0]));

  const TTempDir out;
  std::vector<std::string> tables;
  for (const char* conf : {"termbase-tsv.conf", "termbase-tbx2.conf", "termbase-tbx3.conf"}) {
    int status = 0;
    const std::string path = out.File(std::string(conf) + ".cpp");
    const std::string message = RunCommand(std::string(GLOSSARY_GEN) + " build --settings " + dir + conf +
                                               " --output " + path + " --name TermbaseEdition 2>&1",
                                           status);
    EXPECT_EQ(status, 0) << message;
    tables.push_back(ReadAll(path));
  }
  EXPECT_FALSE(tables[0].empty());
  EXPECT_EQ(tables[1], tables[0]);
  EXPECT_EQ(tables[2], tables[0]);
}

TEST(TbxSource, PairsTermsQualifiersAndNotes) {
  TSettingsFile withNotes = TbxSettings();
  withNotes.Set("HasNotes", "1");
  const std::string tbx = Tbx2(
      // Line 4: two terms a side give four pairs; the definition, laid out
      // over lines, is the note.
      "<termEntry><descrip type=\"definition\">\n  Rings\n  loudly.\n</descrip>" +
      Entry({{"en", {"bell", "sounder"}}, {"nl", {"bel", "sirene"}}}).substr(11) +
      // Line 8: codes in any case; nl-BE qualifies; a note where there is no definition.
      Entry({{"EN-gb", {"repair"}}, {"NL-be", {"herstelling"}}}, "<note>Work on a system.</note>") +
      // Line 9: the entry's first definition wins over notes and later definitions.
      Entry({{"en", {"zone"}}, {"nl", {"zone"}}},
            "<note>n</note><langSet xml:lang=\"en\"><descrip type=\"definition\">first</descrip></langSet>"
            "<descrip type=\"definition\">second</descrip>"));
  EXPECT_EQ(PairTexts(ParseTbxSource(tbx, "g.tbx", TbxEdition(withNotes))),
            (std::vector<std::string>{
                "bell | bel | Rings loudly. @4",
                "bell | sirene | Rings loudly. @4",
                "sounder | bel | Rings loudly. @4",
                "sounder | sirene | Rings loudly. @4",
                "repair (Belgium) | herstelling | Work on a system. @8",
                "zone | zone | first @9",
            }));
  // Without notes the definitions are passed over.
  EXPECT_EQ(PairTexts(ParseTbxSource(tbx, "g.tbx", TbxEdition()))[4], "repair (Belgium) | herstelling |  @8");
  // One language: language 2's sections are passed over.
  TSettingsFile oneLanguage = TbxSettings();
  oneLanguage.Set("NumbOfLanguages", "1");
  EXPECT_EQ(PairTexts(ParseTbxSource(Tbx2(Entry({{"nl", {"bel"}}, {"en", {"bell", "sounder"}}})), "g.tbx",
                                     TbxEdition(oneLanguage))),
            (std::vector<std::string>{"bell |  |  @4", "sounder |  |  @4"}));
  // TBX 3, its elements in the TBX namespace.
  EXPECT_EQ(PairTexts(ParseTbxSource(
                "<tbx type=\"TBX-Basic\" style=\"dca\" xmlns=\"urn:iso:std:iso:30042:ed-2\"><text><body>\n"
                "<conceptEntry id=\"1\"><langSec xml:lang=\"en\"><termSec><term>bell</term></termSec></langSec>"
                "<langSec xml:lang=\"nl\"><termSec><term>bel</term></termSec></langSec></conceptEntry>\n"
                "</body></text></tbx>\n",
                "g.tbx", TbxEdition())),
            (std::vector<std::string>{"bell | bel |  @2"}));
}

TEST(TbxSource, RejectsBadInputWithFileAndLine) {
  const std::string good = Entry({{"en", {"bell"}}, {"nl", {"bel"}}});
  struct TCase {
    std::string Text;
    std::string Expected;
  };
  const TCase cases[] = {
      // Not XML, not TBX.
      {Tbx2(good + "<termEntry>\n"),
       "g.tbx:6: not well-formed XML: Opening and ending tag mismatch: termEntry line 5 and body"},
      {"<martif><text>\n<body>\n", "g.tbx:2: not well-formed XML: Premature end of data in tag body line 2"},
      {Tbx2("<termEntry><langSet xml:lang=\"en\"><tig><term>a&#1;b</term></tig></langSet></termEntry>\n"),
       "g.tbx:4: not well-formed XML: xmlParseCharRef: invalid xmlChar value 1"},
      {"", "g.tbx:1: not well-formed XML: Document is empty"},
      {"<?xml version=\"1.0\"?>\n<glossary/>\n",
       "g.tbx:2: not a TBX file: the root element is <glossary>, where TBX 2 has <martif> and TBX 3 <tbx>"},
      // Nothing outside the file is read: no entity, external or not.
      {"<?xml version=\"1.0\"?>\n<!DOCTYPE martif [\n<!ENTITY xxe SYSTEM \"file:///etc/hostname\">\n]>\n"
       "<martif><text><body>\n" +
           Entry({{"en", {"&xxe;"}}, {"nl", {"bel"}}}) + "</body></text></martif>\n",
       "g.tbx:3: external entity \"xxe\" declared: a glossary source may declare no entity (write the text itself)"},
      {"<!DOCTYPE martif [<!ENTITY % p SYSTEM \"http://127.0.0.1:9/p.dtd\"> %p;]>\n<martif/>\n",
       "g.tbx:1: external entity \"p\" declared: a glossary source may declare no entity (write the text itself)"},
      {"<!DOCTYPE martif [\n<!ENTITY co \"company\">]>\n<martif/>\n",
       "g.tbx:2: entity \"co\" declared: a glossary source may declare no entity (write the text itself)"},
      {"<!DOCTYPE martif SYSTEM \"file:///etc/hostname\">\n<martif><text><body>\n" +
           Entry({{"en", {"bell&undeclared;"}}, {"nl", {"bel"}}}) + "</body></text></martif>\n",
       "g.tbx:3: entity reference &undeclared; (write the text itself)"},
      // Entries and their languages.
      {Tbx2(good + Entry({{"en", {"bell"}}})), "g.tbx:5: the entry has no language-2 term"},
      {Tbx2(Entry({{"nl", {"bel"}}, {"nl-BE", {"bel"}}})), "g.tbx:4: the entry has no language-1 term"},
      {Tbx2(Entry({{"en", {"bell"}}, {"nl", {}}})), "g.tbx:4: the entry has no language-2 term"},
      {Tbx2(good + Entry({{"en", {"bell"}}, {"fr", {"cloche"}}, {"nl", {"bel"}}})),
       "g.tbx:5: unknown language code \"fr\" (Language1Codes and Language2Codes list the known ones)"},
      {"<martif><text><body>\n<termEntry><langSet><tig><term>bell</term></tig></langSet></termEntry>\n"
       "</body></text></martif>\n",
       "g.tbx:2: <langSet> without xml:lang"},
      // The rules of every glossary source.
      {Tbx2(Entry({{"en", {"fire&#x85;alarm"}}, {"nl", {"brandalarm"}}})),
       "g.tbx:4: language-1 term holds U+0085, a control or format character that has no place in it"},
      {Tbx2(Entry({{"en", {"fire&#9;alarm"}}, {"nl", {"brandalarm"}}})),
       "g.tbx:4: language-1 term holds U+0009, a control or format character that has no place in it"},
      {Tbx2(Entry({{"en", {"bell"}}, {"nl", {" bel"}}})),
       "g.tbx:4: language-2 term has leading or trailing white space"},
      {Tbx2(Entry({{"en", {"9 volt"}}, {"nl", {"negen volt"}}})),
       "g.tbx:4: language-1 term does not begin with a letter a to z"},
      {Tbx2(Entry({{"en", {"bell"}}, {"nl", {""}}})), "g.tbx:4: empty language-2 term"},
      {Tbx2(good + good), "g.tbx:5: this pair is written twice"},
      {Tbx2(Entry({{"en", {"bell"}}, {"nl", {"bel", "bel"}}})), "g.tbx:4: this pair is written twice"},
  };
  const TEditionFile edition = TbxEdition();
  for (const TCase& c : cases)
    EXPECT_EQ(ErrorOf([&] { ParseTbxSource(c.Text, "g.tbx", edition); }), c.Expected) << c.Text;

  // Too large to be a glossary: refused before it is read.
  const TTempDir dir;
  const std::string big = dir.Write("big.tbx", "");
  std::filesystem::resize_file(big, kMaxTbxBytes + 1);
  EXPECT_EQ(ErrorOf([&] { ReadGlossarySource(big, edition); }),
            big + ": larger than " + std::to_string(kMaxTbxBytes) + " bytes, more than any glossary needs");
}

TEST(TbxSource, SkipsIncompleteEntriesWithAWarningWhenAsked) {
  TSettingsFile skip = TbxSettings();
  skip.Add("SkipIncompleteEntries = 1");
  std::vector<std::string> warnings;
  const auto pairs = ParseTbxSource(
      Tbx2(Entry({{"en", {"bell"}}}) + Entry({{"en", {"horn"}}, {"nl", {"hoorn"}}}) + Entry({{"nl-BE", {"bel"}}})),
      "g.tbx", TbxEdition(skip), &warnings);
  EXPECT_EQ(PairTexts(pairs), (std::vector<std::string>{"horn | hoorn |  @5"}));
  EXPECT_EQ(warnings, (std::vector<std::string>{"g.tbx:4: warning: the entry has no language-2 term; left out",
                                                "g.tbx:6: warning: the entry has no language-1 term; left out"}));
}

// A TBX source read by the tool: a fault stops the build with no table
// written; a skipped entry is a warning the build prints.
TEST(GeneratorTool, BuildsFromTbxAndFailsCleanly) {
  const TTempDir dir;
  const std::string out = dir.File("out.cpp");
  const std::string conf = dir.Write("e.conf", TbxSettings().Add("SkipIncompleteEntries = 1").Text());
  dir.Write("g.tbx", Tbx2(Entry({{"en", {"bell"}}, {"nl", {"bel"}}}) + Entry({{"en", {"horn"}}})));
  TBuildRun run = RunBuild(conf, dir.File("g.tbx"), out);
  EXPECT_EQ(run.Status, 0) << run.Message;
  EXPECT_EQ(run.Message, dir.File("g.tbx") + ":5: warning: the entry has no language-2 term; left out\n");
  EXPECT_TRUE(std::filesystem::exists(out));
  std::filesystem::remove(out);

  // Without --source: the one the settings name, beside them.
  int status = 0;
  run.Message = RunCommand(
      std::string(GLOSSARY_GEN) + " build --settings " + conf + " --output " + out + " --name X 2>&1", status);
  EXPECT_EQ(status, 0) << run.Message;
  EXPECT_TRUE(std::filesystem::exists(out));
  std::filesystem::remove(out);

  const std::string entity =
      dir.Write("entity.tbx",
                "<?xml version=\"1.0\"?>\n<!DOCTYPE martif [<!ENTITY xxe SYSTEM \"file:///etc/hostname\">]>\n"
                "<martif><text><body>\n" +
                    Entry({{"en", {"&xxe;"}}, {"nl", {"bel"}}}) + "</body></text></martif>\n");
  const std::string incomplete = dir.Write("incomplete.tbx", Tbx2(Entry({{"en", {"bell"}}})));
  const std::string strict = dir.Write("strict.conf", TbxSettings().Text());
  const std::pair<std::string, std::string> cases[] = {
      {conf, entity},
      {strict, incomplete},
  };
  for (const auto& [settings, source] : cases) {
    run = RunBuild(settings, source, out);
    EXPECT_NE(run.Status, 0) << run.Message;
    EXPECT_EQ(run.Message.rfind("glossary-gen: " + source + ":", 0), 0u) << run.Message;
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(out + ".tmp"));
  }
}

}  // namespace
}  // namespace gv::gen
