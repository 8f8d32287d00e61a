#pragma once
#include <string>
#include <string_view>

#include "edition/EditionSettings.h"
#include "glossary/cipher/Cast256.h"
#include "glossary/cipher/Secret.h"

namespace gv {

// How the glossary's texts are stored: the policy on top of the cipher.

// The second half of the pass phrase, as both the viewer and the generator
// derive it from an edition's settings: empty for a plain edition, otherwise
// one code unit per digit pair of EditionKeyHex.
TSecretText PassPhraseSuffixOf(const TEditionSettings& settings);

// Stored text -> display text. With an empty suffix the texts are plain and
// only "#13#10" becomes CR LF. Otherwise a fresh CAST-256 key is set up from
// SHA-1 of prefix + suffix and the text is deciphered with 8-bit CFB.
std::u16string DecryptThis(std::u16string_view anEncryptedString, std::u16string_view passPhrasePrefix,
                           std::u16string_view passPhraseSuffix);

// The key set up once for many texts, with the same results as DecryptThis
// for each of them. The key schedule and IV depend only on the pass phrase,
// and deciphering a text changes nothing of the cipher but its chaining value
// CV. Starting each text with Reset (CV := IV) therefore puts the cipher in
// exactly the state that a fresh cipher has after its key set-up (which ends
// with the same Reset): every text is still deciphered from the same start,
// whatever was deciphered before. The key is burnt when the object goes.
class TStoredTextKey final {
 public:
  TStoredTextKey(std::u16string_view passPhrasePrefix, std::u16string_view passPhraseSuffix);
  TStoredTextKey(const TStoredTextKey&) = delete;
  TStoredTextKey& operator=(const TStoredTextKey&) = delete;
  ~TStoredTextKey();

  std::u16string DecryptThis(std::u16string_view anEncryptedString);

 private:
  bool plain_;
  TCast256 cipher_;
};

// The exact inverse, for making stored texts: CR LF -> "#13#10" in plain mode,
// Base64 of the 8-bit CFB encipherment otherwise. An empty text stays empty.
std::u16string EncryptThis(std::u16string_view plainText, std::u16string_view passPhrasePrefix,
                           std::u16string_view passPhraseSuffix);

}  // namespace gv
