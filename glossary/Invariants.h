#pragma once
#include <string>
#include <vector>

#include "glossary/DictionaryEntry.h"
#include "glossary/FirstLetterPosition.h"

namespace gv {

class TGlossaryStore;

struct TInvariantOptions {
  bool Enciphered = true;  // texts are Base64 of enciphered UTF-16LE
  bool HasNotes = false;   // without notes every note is empty
};

// Checks the rules every loaded glossary keeps: full lists, counterpart
// pairing, identifiers, unbroken ascending groups, first-letter tables that
// match the groups, and well-formed stored texts. Returns one line per
// violation (empty when the glossary is sound).
std::vector<std::string> CheckInvariants(const std::vector<TDictionaryEntry>& dictionaryA,
                                         const std::vector<TDictionaryEntry>& dictionaryB,
                                         const std::vector<TFirstLetterPosition>& firstLettersA,
                                         const std::vector<TFirstLetterPosition>& firstLettersB,
                                         const std::vector<std::u16string>& entryNotes,
                                         const TInvariantOptions& options);

std::vector<std::string> CheckInvariants(const TGlossaryStore& store, bool hasNotes);

}  // namespace gv
