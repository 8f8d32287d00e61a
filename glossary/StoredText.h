#pragma once
#include <string>
#include <string_view>

#include "edition/EditionSettings.h"

namespace gv {

// How the glossary's texts are stored: the policy on top of the cipher.

// The second half of the pass phrase, as both the viewer and the generator
// derive it from an edition's settings: empty for a plain edition, otherwise
// one code unit per digit pair of EditionKeyHex.
std::u16string PassPhraseSuffixOf(const TEditionSettings& settings);

// Stored text -> display text. With an empty suffix the texts are plain and
// only "#13#10" becomes CR LF. Otherwise a fresh CAST-256 key is set up from
// SHA-1 of prefix + suffix and the text is deciphered with 8-bit CFB.
std::u16string DecryptThis(std::u16string_view anEncryptedString, std::u16string_view passPhrasePrefix,
                           std::u16string_view passPhraseSuffix);

// The exact inverse, for making stored texts: CR LF -> "#13#10" in plain mode,
// Base64 of the 8-bit CFB encipherment otherwise. An empty text stays empty.
std::u16string EncryptThis(std::u16string_view plainText, std::u16string_view passPhrasePrefix,
                           std::u16string_view passPhraseSuffix);

}  // namespace gv
