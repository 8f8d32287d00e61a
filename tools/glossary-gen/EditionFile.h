#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "edition/EditionSettings.h"
#include "edition/InterfaceTexts.h"

namespace gv::gen {

// What the build checks besides the fixed rules of every glossary. The
// [Build] section is optional; each check applies only when stated.
struct TBuildChecks {
  int ExpectedEntries = -1;                 // -1: not stated
  std::map<char16_t, int> ExpectedGroupsA;  // empty: not stated
  std::map<char16_t, int> ExpectedGroupsB;
  int MinTermLength = 1;
  int MaxTermLength1 = 255;
  int MaxTermLength2 = 255;
};

// Where the glossary comes from, from the optional [Build] keys; the
// defaults read glossary.tsv.
struct TSourceSettings {
  std::u16string GlossarySource = u"glossary.tsv";  // beside the settings file; .tsv or .tbx
  // The xml:lang codes of each language in a TBX source, as written ("en-GB").
  std::vector<std::string> Language1Codes;
  std::vector<std::string> Language2Codes;
  // A code and the qualifier its terms add to the pair's language-1 term:
  // {"nl-BE", u"Belgium"} gives "alarm centre (Belgium)".
  std::vector<std::pair<std::string, std::u16string>> RegionQualifiers;
  // A TBX entry without a term in one of the languages: a fault (0), or left
  // out with a warning (1).
  int SkipIncompleteEntries = 0;
};

// The optional [Package] names the edition installs under; empty: not stated
// (derived from other settings, see EditionIdentity.h).
struct TPackageNames {
  std::u16string ProgramName;
  std::u16string AppStreamId;
};

struct TEditionFile {
  TEditionSettings Settings;
  TInterfaceTexts TableA;
  TInterfaceTexts TableB;
  TBuildChecks Checks;
  TSourceSettings Source;
  TPackageNames Package;
  // Where each value was stated, so that a later check can name the line:
  // file name and "Section.Key" -> line number.
  std::string FileName;
  std::map<std::string, int> KeyLines;

  // Line of a stated key ("Settings.MaxResults"); 0 when it was not stated.
  int LineOf(const std::string& sectionKey) const {
    const auto it = KeyLines.find(sectionKey);
    return it == KeyLines.end() ? 0 : it->second;
  }
};

// Reads an edition's settings file: sections [Settings], [TableA], [TableB],
// [Build] and the optional [Package] (names for installing, not compiled in) of
// `Key = value` lines, values as "quoted text" with \" \\ \r
// \n \t \uXXXX escapes or as whole numbers. Every key of [Settings] and
// [TableA] must be stated (EditionKeyHex = "" for a plain edition); [TableB]
// states every key too, or starts with `SameAsTableA = 1` and states only
// what differs from table A. Numbers are range-checked. A UTF-8 byte-order
// mark at the start is allowed. Throws EGenError with file and line.
TEditionFile ReadEditionFile(const std::string& path);
TEditionFile ParseEditionText(const std::string& text, const std::string& fileName);

// A complete settings file stating every value of the edition (table B in
// full, [Build] and [Package] with what is stated); ParseEditionText reads it
// back to the same values.
std::string WriteEditionText(const TEditionFile& edition);

// The glossary source the settings name, beside the settings file.
std::string SourcePathOf(const TEditionFile& edition);

// Which reader a glossary source needs, by its name's ending (any case).
bool IsTsvSource(const std::u16string& path);
bool IsTbxSource(const std::u16string& path);

// The program, package and icon name: a Debian package name (2 or more of
// a-z 0-9 + - . starting with a letter or digit), which is also a safe file
// name.
bool IsProgramName(const std::u16string& s);

// Desktop-entry and AppStream id: reverse-DNS, at least three elements of
// letters, digits and underscores, none starting with a digit.
bool IsAppStreamId(const std::u16string& s);

// Field lists shared by the reader and the code writer.
template <class TVisitor>
void VisitSettings(TEditionSettings& s, TVisitor&& v) {
  v("EditionKeyHex", s.EditionKeyHex);
  v("Lang2NameA", s.Lang2NameA);
  v("Lang2NameWidthA", s.Lang2NameWidthA);
  v("Lang1NameB", s.Lang1NameB);
  v("Lang1NameWidthB", s.Lang1NameWidthB);
  v("AppID", s.AppID);
  v("AppIDSuffix", s.AppIDSuffix);
  v("EditionKindA", s.EditionKindA);
  v("EditionKindB", s.EditionKindB);
  v("AppTitleA", s.AppTitleA);
  v("AppTitleB", s.AppTitleB);
  v("AppDescriptionA", s.AppDescriptionA);
  v("AppDescriptionB", s.AppDescriptionB);
  v("NumbOfLanguages", s.NumbOfLanguages);
  v("FreeEdition", s.FreeEdition);
  v("HasNotes", s.HasNotes);
  v("DefaultFirstLetter", s.DefaultFirstLetter);
  v("ShowIgnoreAccents", s.ShowIgnoreAccents);
  v("NotesAreDefinitions", s.NotesAreDefinitions);
  v("SearchInNotesAvailable", s.SearchInNotesAvailable);
  v("SearchInNotesOptional", s.SearchInNotesOptional);
  v("CopyrightText", s.CopyrightText);
  v("CompactOptions", s.CompactOptions);
  v("MaxResults", s.MaxResults);
  v("ShowSearchProgress", s.ShowSearchProgress);
  v("MakerWebAddress", s.MakerWebAddress);
  v("AppShortTitle", s.AppShortTitle);
  v("PassPhrasePrefix", s.PassPhrasePrefix);
  v("MaxSearchLength", s.MaxSearchLength);
  v("NotesEditWidth", s.NotesEditWidth);
  v("NotesPanelWidth", s.NotesPanelWidth);
  v("AppVersion", s.AppVersion);
  v("AppIDSeparator", s.AppIDSeparator);
  v("CaptionPadding", s.CaptionPadding);
  v("MinSearchLength", s.MinSearchLength);
  v("WildcardChar", s.WildcardChar);
}

template <class TVisitor>
void VisitTexts(TInterfaceTexts& t, TVisitor&& v) {
  v("LangName", t.LangName);
  v("LangNameWidth", t.LangNameWidth);
  v("SearchButtonWidth", t.SearchButtonWidth);
  v("SearchCaption", t.SearchCaption);
  v("SearchInCaption", t.SearchInCaption);
  v("SearchOptionsCaption", t.SearchOptionsCaption);
  v("NotesInfoCaption", t.NotesInfoCaption);
  v("NotesDefinitionsCaption", t.NotesDefinitionsCaption);
  v("WholeWordsCaption", t.WholeWordsCaption);
  v("CaseSensitiveCaption", t.CaseSensitiveCaption);
  v("IgnoreAccentsCaption", t.IgnoreAccentsCaption);
  v("CopyCaption", t.CopyCaption);
  v("MinLengthText1", t.MinLengthText1);
  v("MinLengthText2", t.MinLengthText2);
  v("MatchesWord", t.MatchesWord);
  v("MatchWord", t.MatchWord);
  v("InterfaceCaption", t.InterfaceCaption);
  v("TermsText1", t.TermsText1);
  v("TermsText2", t.TermsText2);
  v("WarrantyText1", t.WarrantyText1);
  v("WarrantyText2", t.WarrantyText2);
  v("TooManyText1", t.TooManyText1);
  v("TooManyText2", t.TooManyText2);
  v("NoMatchesText", t.NoMatchesText);
}

}  // namespace gv::gen
