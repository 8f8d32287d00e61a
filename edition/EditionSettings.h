#pragma once
#include <cstdint>
#include <string>

namespace gv {

// Everything that makes one edition differ from another, fixed at build time.
// The defaults are this product line's usual values; an edition's settings
// file states its own (the generator writes them into the compiled-in table).
struct TEditionSettings {
  // Edition settings.
  std::u16string EditionKeyHex;  // empty: the glossary texts are stored plain
  std::u16string Lang2NameA = u"Dutch";
  int Lang2NameWidthA = 39;
  std::u16string Lang1NameB = u"English";
  int Lang1NameWidthB = 44;
  std::u16string AppID = u"Dravo007";
  std::u16string AppIDSuffix = u"a";
  std::u16string EditionKindA;
  std::u16string EditionKindB;
  std::u16string AppTitleA;
  std::u16string AppTitleB;
  std::u16string AppDescriptionA;
  std::u16string AppDescriptionB;
  std::uint8_t NumbOfLanguages = 2;
  std::uint8_t FreeEdition = 1;
  std::uint8_t HasNotes = 0;
  std::u16string DefaultFirstLetter = u"a";
  std::uint8_t ShowIgnoreAccents = 1;
  std::uint8_t NotesAreDefinitions = 1;
  std::uint8_t SearchInNotesAvailable = 0;
  std::uint8_t SearchInNotesOptional = 1;
  std::u16string CopyrightText;
  std::uint8_t CompactOptions = 0;
  std::int32_t MaxResults = 2000;
  std::uint8_t ShowSearchProgress = 0;
  std::u16string MakerWebAddress;
  std::u16string AppShortTitle;

  // Build constants of the main window.
  std::u16string PassPhrasePrefix;
  std::int32_t MaxSearchLength = 40;
  std::int32_t NotesEditWidth = 281;
  std::int32_t NotesPanelWidth = 298;
  std::u16string AppVersion = u"2.0.07";
  std::u16string AppIDSeparator = u", ";
  std::u16string CaptionPadding = std::u16string(61, u' ');
  std::int32_t MinSearchLength = 3;
  std::u16string WildcardChar = u"*";

  bool Bilingual() const { return NumbOfLanguages == 2; }
  bool AllEntriesEdition() const { return DefaultFirstLetter == WildcardChar; }
};

}  // namespace gv
