#pragma once
#include <string>

namespace gv {

// One interface-text table (table A speaks language 1, table B language 2).
// Widths are in pixels; everything else is shown as it stands.
struct TInterfaceTexts {
  std::u16string LangName = u"English";
  int LangNameWidth = 44;
  int SearchButtonWidth = 57;
  std::u16string SearchCaption = u"Search";
  std::u16string SearchInCaption = u"Search in";
  std::u16string SearchOptionsCaption = u"Search options";
  std::u16string NotesInfoCaption = u"Additional information";
  std::u16string NotesDefinitionsCaption = u"Definition and examples";
  std::u16string WholeWordsCaption = u"Whole words only";
  std::u16string CaseSensitiveCaption = u"Case sensitive";
  std::u16string IgnoreAccentsCaption = u"Ignore accents";
  std::u16string CopyCaption = u"Copy";
  std::u16string MinLengthText1 = u"Search text must be at least ";
  std::u16string MinLengthText2 = u" characters.";
  std::u16string MatchesWord = u"matches";
  std::u16string MatchWord = u"match";
  std::u16string InterfaceCaption = u"Interface";
  std::u16string TermsText1;
  std::u16string TermsText2;
  std::u16string WarrantyText1 =
      u"WARRANTY\r\n\r\nThis software is provided \"as is\" and without warranties as to performance "
      u"of merchantability or any other warranties whether expressed or implied.";
  std::u16string WarrantyText2 =
      u" Because of the various hardware and software environments into which the program may be "
      u"put, no warranty of fitness for a particular purpose is offered.";
  std::u16string TooManyText1 = u"Too many matches. Only displaying the first ";
  std::u16string TooManyText2 = u". ";
  std::u16string NoMatchesText = u"No matches for";
};

}  // namespace gv
