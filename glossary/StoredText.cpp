#include "glossary/StoredText.h"

#include <array>
#include <cstddef>

#include "edition/TextHelpers.h"
#include "glossary/cipher/Cast256.h"
#include "glossary/cipher/HexToString.h"
#include "glossary/cipher/SecureWipe.h"
#include "glossary/cipher/Sha1.h"

namespace gv {

namespace {

constexpr std::u16string_view kLineBreakMarker = u"#13#10";
constexpr std::u16string_view kLineBreak = u"\r\n";

// The pass phrase joined for one call; kept on the stack when it is short and
// wiped when the call ends.
class TJoinedPassPhrase final {
 public:
  TJoinedPassPhrase(std::u16string_view prefix, std::u16string_view suffix) {
    const std::size_t n = prefix.size() + suffix.size();
    char16_t* p = fSmall.data();
    if (n > fSmall.size()) {
      fLarge.resize(n);
      p = fLarge.data();
    }
    prefix.copy(p, prefix.size());
    suffix.copy(p + prefix.size(), suffix.size());
    fData = p;
    fSize = n;
  }
  TJoinedPassPhrase(const TJoinedPassPhrase&) = delete;
  TJoinedPassPhrase& operator=(const TJoinedPassPhrase&) = delete;
  ~TJoinedPassPhrase() { SecureFill(fData, fSize * sizeof(char16_t), 0); }

  std::u16string_view Phrase() const { return {fData, fSize}; }

 private:
  std::array<char16_t, 64> fSmall;
  std::u16string fLarge;
  char16_t* fData = nullptr;
  std::size_t fSize = 0;
};

void InitKey(TCast256& cipher, std::u16string_view prefix, std::u16string_view suffix) {
  const TJoinedPassPhrase passPhrase(prefix, suffix);
  cipher.InitStr<TSha1>(passPhrase.Phrase());
}

}  // namespace

std::u16string PassPhraseSuffixOf(const TEditionSettings& settings) {
  return settings.EditionKeyHex.empty() ? std::u16string() : HexToString(settings.EditionKeyHex);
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
