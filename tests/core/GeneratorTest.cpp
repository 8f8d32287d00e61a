#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "glossary/Invariants.h"
#include "glossary/cipher/TextCipher.h"
#include "tools/glossary-gen/CppWriter.h"
#include "tools/glossary-gen/EditionFile.h"
#include "tools/glossary-gen/GenError.h"
#include "tools/glossary-gen/GlossarySource.h"
#include "tools/glossary-gen/TableBuilder.h"

namespace gv::gen {
namespace {

TEditionFile PlainBilingual() { return ParseEditionText("[Settings]\nNumbOfLanguages = 2\n", "test.conf"); }

std::string ErrorOf(auto&& action) {
  try {
    action();
  } catch (const EGenError& e) {
    return e.what();
  }
  return "no error";
}

TEST(EditionFile, ReadsTextsNumbersAndEscapes) {
  const TEditionFile f = ParseEditionText(
      "# comment\n[Settings]\nAppTitleA = \"Title \\\"x\\\" \\u00E9\\r\\n\"\nMaxResults = 5\n"
      "[TableA]\nLangName = \"Nederlands\"\n[TableB]\nSameAsTableA = 1\nMatchWord = \"hit\"\n"
      "[Build]\nExpectedGroupsA = \"a 3, b 1\"\n",
      "x.conf");
  EXPECT_EQ(f.Settings.AppTitleA, u"Title \"x\" \u00E9\r\n");
  EXPECT_EQ(f.Settings.MaxResults, 5);
  EXPECT_EQ(f.TableB.LangName, u"Nederlands");
  EXPECT_EQ(f.TableB.MatchWord, u"hit");
  EXPECT_EQ(f.TableA.MatchWord, u"match");
  EXPECT_EQ(f.Checks.ExpectedGroupsA.at(u'a'), 3);
  EXPECT_EQ(f.Settings.MinSearchLength, 3);  // unstated values keep their defaults
}

TEST(EditionFile, RejectsBadSettingsWithFileAndLine) {
  struct TCase {
    const char* Text;
    const char* Expected;
  };
  const TCase cases[] = {
      {"Key = 1\n", "x.conf:1: a setting outside of any section"},
      {"[Settings]\nNoSuchKey = 1\n", "x.conf:2: unknown key NoSuchKey"},
      {"[Settings]\nMaxResults = \"5\"\n", "x.conf:2: expected a whole number"},
      {"[Settings]\nAppTitleA = plain\n", "x.conf:2: a text value must be in double quotes"},
      {"[Settings]\nAppTitleA = \"a\"\nAppTitleA = \"b\"\n", "x.conf:3: AppTitleA is stated twice"},
      {"[Settings]\nHasNotes = 300\n", "x.conf:2: HasNotes is out of range"},
      {"[Settings]\nAppTitleA = \"\\u12\"\n", "x.conf:2: \\u needs four hexadecimal digits"},
      {"[Other]\n", "x.conf:1: unknown section [Other]"},
      {"[Settings]\nEditionKeyHex = \"4G\"\nPassPhrasePrefix = \"p\"\n", "hexadecimal digits only"},
      {"[Settings]\nNumbOfLanguages = 3\n", "NumbOfLanguages must be 1 or 2"},
      {"[Package]\nProgramName = \"My Glossary\"\n", "x.conf:2: ProgramName must be"},
      {"[Package]\nProgramName = \"-viewer\"\n", "x.conf:2: ProgramName must be"},
      {"[Package]\nProgramName = \"V\"\n", "x.conf:2: ProgramName must be"},
      {"[Package]\nAppStreamId = \"org.example\"\n", "x.conf:2: AppStreamId must be"},
      {"[Package]\nAppStreamId = \"org.2x.Viewer\"\n", "x.conf:2: AppStreamId must be"},
      {"[Package]\nAppStreamId = \"org..Viewer\"\n", "x.conf:2: AppStreamId must be"},
      {"[Package]\nAppStreamId = \"org.example.Glossary-Viewer\"\n", "x.conf:2: AppStreamId must be"},
      {"[Package]\nIcon = \"x\"\n", "x.conf:2: unknown key Icon"},
  };
  for (const TCase& c : cases)
    EXPECT_NE(ErrorOf([&] { ParseEditionText(c.Text, "x.conf"); }).find(c.Expected), std::string::npos)
        << c.Text << " gave " << ErrorOf([&] { ParseEditionText(c.Text, "x.conf"); });
}

TEST(EditionFile, AcceptsPackageNames) {
  EXPECT_EQ(ErrorOf([] {
              ParseEditionText("[Package]\nProgramName = \"glossary-viewer-fr2.0+x\"\n"
                               "AppStreamId = \"org.example_2.Glossary_Fr2\"\n",
                               "x.conf");
            }),
            "no error");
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
      {"alarm\talarm\r\n", "g.tsv:1: carriage return inside a line"},
      {"al\x01rm\talarm\n", "g.tsv:1: control character"},
      {"al\xC3rm\talarm\n", "g.tsv:1: invalid UTF-8"},
      {"\xC0\xAFx\talarm\n", "g.tsv:1: invalid UTF-8"},
      {"1st\teerste\n", "g.tsv:1: language-1 term does not begin with a letter a to z"},
      {"alarm\t(x) alarm\n", "g.tsv:1: language-2 term does not begin with a letter a to z"},
      {"alarm system x\talarm\n", "g.tsv:1: language-1 term longer than 10 characters"},
      {"alarm\talarm\nalarm\talarm\n", "g.tsv:2: this pair is written twice"},
      {"alarm\talarm\tnote\n", "g.tsv:1: a note in an edition without notes"},
      {"alarm \talarm\n", "g.tsv:1: language-1 term has leading or trailing white space"},
  };
  for (const TCase& c : cases) {
    const std::string error = ErrorOf([&] { ParseGlossarySource(c.Text, "g.tsv", edition); });
    EXPECT_NE(error.find(c.Expected), std::string::npos) << "expected " << c.Expected << ", got " << error;
  }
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
  const auto pairs = ParseGlossarySource(
      "beta\tzebra\nAlpha\tappel\nalpha\tAppel\nécho\tEcho\nbeam\taap\n", "g.tsv", edition);
  const TBuiltTable t = BuildTable(pairs, edition, "g.tsv");
  std::vector<std::u16string> a, b;
  for (const auto& e : t.DictionaryA) a.push_back(e.DELanguageA);
  for (const auto& e : t.DictionaryB) b.push_back(e.DELanguageA);
  // Case- and accent-blind, ties broken by the exact text.
  EXPECT_EQ(a, (std::vector<std::u16string>{u"Alpha", u"alpha", u"beam", u"beta", u"écho"}));
  EXPECT_EQ(b, (std::vector<std::u16string>{u"aap", u"Appel", u"appel", u"Echo", u"zebra"}));
  EXPECT_EQ(t.DictionaryA[0].DEID, 1);  // identifiers follow the source order
  EXPECT_EQ(t.DictionaryB[t.DictionaryA[0].DELanguageB].DELanguageA, u"appel");
  ASSERT_EQ(t.FirstLettersA.size(), 3u);
  EXPECT_EQ(t.FirstLettersA[2].FLetter, u"e");
  EXPECT_EQ(t.FirstLettersA[2].FIndexPosition, 4);
  EXPECT_TRUE(CheckInvariants(t.DictionaryA, t.DictionaryB, t.FirstLettersA, t.FirstLettersB, t.EntryNotes,
                              TInvariantOptions{false, false})
                  .empty());
}

TEST(TableBuilder, EnciphersEveryTextAndDeciphersItBack) {
  const TEditionFile edition =
      ParseEditionText("[Settings]\nPassPhrasePrefix = \"abcdefghij\"\nEditionKeyHex = \"0102\"\nHasNotes = 1\n", "k");
  const auto pairs = ParseGlossarySource("alarm\talarm\tline one\\nline two\nbell\tbel\n", "g.tsv", edition);
  const TBuiltTable t = BuildTable(pairs, edition, "g.tsv");
  EXPECT_NE(t.DictionaryA[0].DELanguageA, u"alarm");
  EXPECT_EQ(DecryptThis(t.DictionaryA[0].DELanguageA, u"abcdefghij", u"\x01\x02"), u"alarm");
  EXPECT_EQ(DecryptThis(t.EntryNotes[0], u"abcdefghij", u"\x01\x02"), u"line one\r\nline two");
  EXPECT_TRUE(t.EntryNotes[1].empty());
}

TEST(TableBuilder, RefusesCountsThatDifferFromTheStatedOnes) {
  TEditionFile edition = PlainBilingual();
  const auto pairs = ParseGlossarySource("alarm\talarm\nbell\tbel\nbeam\tbalk\n", "g.tsv", edition);
  edition.Checks.ExpectedEntries = 4;
  EXPECT_NE(ErrorOf([&] { BuildTable(pairs, edition, "g.tsv"); }).find("3 pairs, but the edition states 4"),
            std::string::npos);
  edition.Checks.ExpectedEntries = 3;
  edition.Checks.ExpectedGroupsA = {{u'a', 1}, {u'b', 2}};
  edition.Checks.ExpectedGroupsB = {{u'a', 1}, {u'b', 1}, {u'c', 1}};
  EXPECT_NE(ErrorOf([&] { BuildTable(pairs, edition, "g.tsv"); })
                .find("list B groups differ from the stated counts: b: 2 (stated 1); c: 0 (stated 1);"),
            std::string::npos);
  edition.Checks.ExpectedGroupsB = {{u'a', 1}, {u'b', 2}};
  EXPECT_NO_THROW(BuildTable(pairs, edition, "g.tsv"));
}

TEST(CppWriter, WritesAtomicallyAndEscapesTexts) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gv-writer-test";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "out.cpp").string();
  TEditionFile edition = PlainBilingual();
  edition.Settings.AppTitleA = u"é\"\\\x01" u"1?";
  const auto pairs = ParseGlossarySource("alarm\talarm\n", "g.tsv", edition);
  WriteFileAtomically(path, WriteEditionSource(edition, BuildTable(pairs, edition, "g.tsv"), "MyEdition"));
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  EXPECT_NE(all.str().find("e.Settings.AppTitleA = (u\"\\x00E9\\\"\\\\\\x0001\" u\"1\\x003F\");"), std::string::npos);
  EXPECT_NE(all.str().find("const TEdition& MyEdition()"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  // A directory that cannot be written leaves nothing behind.
  EXPECT_THROW(WriteFileAtomically((dir / "missing" / "out.cpp").string(), "x"), EGenError);
  std::filesystem::remove_all(dir);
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

TEST(GeneratorTool, EncodeAndDecodeRoundTrip) {
  // "ab" as UTF-16LE: 61 00 62 00
  int status = 0;
  const std::string tool = GLOSSARY_GEN;
  const std::string stored = RunCommand("printf 'fire alarm\\ncoördinatie\\n' | " + tool + " encode --pass-hex 61006200", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(stored.substr(0, stored.find('\n')),
            [] { std::string s; for (char16_t c : EncryptThis(u"fire alarm", u"a", u"b")) s += static_cast<char>(c); return s; }());
  const std::string back = RunCommand("printf '" + stored + "' | " + tool + " decode --pass-hex 61006200", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(back, "fire alarm\ncoördinatie\n");
}

TEST(GeneratorTool, DecodeRefusesMalformedBase64) {
  int status = 0;
  const std::string tool = GLOSSARY_GEN;
  for (const char* bad : {"QUJD*EFC", "Q===", "QU=D", "QUJ"}) {
    RunCommand(std::string("printf 'QUJD\\n") + bad + "\\n' | " + tool + " decode --pass-hex 61006200 2>/tmp/gv-decode-err",
        status);
    EXPECT_NE(status, 0) << bad;
    std::ifstream err("/tmp/gv-decode-err");
    std::string line;
    std::getline(err, line);
    EXPECT_EQ(line.rfind("stdin:2: not valid Base64", 0), 0u) << bad << ": " << line;
  }
}

TEST(GeneratorTool, BuildFailsCleanlyOnBadSource) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gv-build-test";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "e.conf") << "[Settings]\nNumbOfLanguages = 2\n";
  std::ofstream(dir / "g.tsv") << "alarm\talarm\n9 volt\tnegen volt\n";
  int status = 0;
  const std::string out = (dir / "out.cpp").string();
  const std::string message = RunCommand(std::string(GLOSSARY_GEN) + " build --settings " + (dir / "e.conf").string() +
                                      " --source " + (dir / "g.tsv").string() + " --output " + out +
                                      " --name X 2>&1",
                                  status);
  EXPECT_NE(status, 0);
  EXPECT_NE(message.find("g.tsv:2: language-1 term does not begin with a letter a to z"), std::string::npos) << message;
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_FALSE(std::filesystem::exists(out + ".tmp"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gv::gen
