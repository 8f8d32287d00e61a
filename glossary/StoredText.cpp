#include "glossary/StoredText.h"

#include "edition/TextHelpers.h"
#include "glossary/cipher/Cast256.h"
#include "glossary/cipher/HexToString.h"
#include "glossary/cipher/Secret.h"
#include "glossary/cipher/Sha1.h"

namespace gv {

namespace {

constexpr std::u16string_view kLineBreakMarker = u"#13#10";
constexpr std::u16string_view kLineBreak = u"\r\n";

// The pass phrase joined for one key set-up, wiped when it is done.
using TJoinedPassPhrase = TSecretBuffer<char16_t, 64>;

void InitKey(TCast256& cipher, std::u16string_view prefix, std::u16string_view suffix) {
  TJoinedPassPhrase passPhrase(prefix.size() + suffix.size());
  prefix.copy(passPhrase.Data(), prefix.size());
  suffix.copy(passPhrase.Data() + prefix.size(), suffix.size());
  cipher.InitStr<TSha1>({passPhrase.Data(), passPhrase.Size()});
}

}  // namespace

TSecretText PassPhraseSuffixOf(const TEditionSettings& settings) {
  if (settings.EditionKeyHex.empty()) return {};
  return TSecretText(HexToString(settings.EditionKeyHex));
}

std::u16string DecryptThis(std::u16string_view anEncryptedString, std::u16string_view passPhrasePrefix,
                           std::u16string_view passPhraseSuffix) {
  if (passPhraseSuffix.empty()) return ReplaceAll(anEncryptedString, kLineBreakMarker, kLineBreak);
  TCast256 cipher;
  InitKey(cipher, passPhrasePrefix, passPhraseSuffix);
  std::u16string result = cipher.DecryptString(anEncryptedString);
  cipher.Burn();
  return result;
}

TStoredTextKey::TStoredTextKey(std::u16string_view passPhrasePrefix, std::u16string_view passPhraseSuffix)
    : plain_(passPhraseSuffix.empty()) {
  if (!plain_) InitKey(cipher_, passPhrasePrefix, passPhraseSuffix);
}

TStoredTextKey::~TStoredTextKey() { cipher_.Burn(); }

std::u16string TStoredTextKey::DecryptThis(std::u16string_view anEncryptedString) {
  if (plain_) return ReplaceAll(anEncryptedString, kLineBreakMarker, kLineBreak);
  cipher_.Reset();
  return cipher_.DecryptString(anEncryptedString);
}

std::u16string EncryptThis(std::u16string_view plainText, std::u16string_view passPhrasePrefix,
                           std::u16string_view passPhraseSuffix) {
  if (passPhraseSuffix.empty()) return ReplaceAll(plainText, kLineBreak, kLineBreakMarker);
  TCast256 cipher;
  InitKey(cipher, passPhrasePrefix, passPhraseSuffix);
  std::u16string result = cipher.EncryptString(plainText);
  cipher.Burn();
  return result;
}

}  // namespace gv
