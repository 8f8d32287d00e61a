#pragma once
#include "glossary/Edition.h"

namespace gv {

// Small editions generated from the files beside this one, for the tests.
const TEdition& TestEditionCipher();                 // bilingual, enciphered
const TEdition& TestEditionPlain();                  // bilingual, plain texts
const TEdition& TestEditionOneLanguageNotes();       // one language, notes, progress bar
const TEdition& TestEditionOneLanguageCompact();     // one language, compact, no notes
const TEdition& TestEditionBilingualNotesCompact();  // bilingual, notes, compact, enciphered
const TEdition& TestEditionAllEntries();             // all entries, compact, MaxResults 5
const TEdition& TestEditionTwoInterfaces();          // Dutch second interface
const TEdition& TestEditionNulText();                // plain, U+0000 inside AppID

}  // namespace gv
