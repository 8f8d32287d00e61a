#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glossary/DictionaryEntry.h"
#include "glossary/Edition.h"
#include "glossary/FirstLetterPosition.h"
#include "glossary/StoredText.h"
#include "glossary/cipher/Secret.h"

namespace gv {

void GetDictionaryCounts(const TGlossaryTable& table, std::int32_t& entries, std::int32_t& groupsA,
                         std::int32_t& groupsB);
// The arrays must already hold the table's number of elements.
void LoadDictionary(const TGlossaryTable& table, std::vector<TDictionaryEntry>& dictionaryA,
                    std::vector<TDictionaryEntry>& dictionaryB, std::vector<std::u16string>& entryNotes);
void LoadFirstLettersA(const TGlossaryTable& table, std::vector<TFirstLetterPosition>& firstLetters);
void LoadFirstLettersB(const TGlossaryTable& table, std::vector<TFirstLetterPosition>& firstLetters);

// The loaded glossary: two linked lists, their first-letter tables and the
// notes, all texts in stored form. Read-only once loaded.
class TGlossaryStore final {
 public:
  TGlossaryStore() = default;
  explicit TGlossaryStore(const TEdition& edition) { Load(edition); }
  TGlossaryStore(const TGlossaryStore&) = delete;
  TGlossaryStore& operator=(const TGlossaryStore&) = delete;
  ~TGlossaryStore() = default;

  // Start-up order: pass-phrase suffix, counts, arrays, lists, first letters,
  // language names.
  void Load(const TEdition& edition);

  // Stored text to display text, deciphered afresh on every call.
  std::u16string DecryptThis(std::u16string_view anEncryptedString) const;

  // While one lives, the store's DecryptThis starts every text from a key
  // set up once when the scope began (TStoredTextKey), instead of setting it
  // up per text; the key is burnt when the scope ends. An inner scope uses
  // the outer one's key.
  class TKeyScope final {
   public:
    explicit TKeyScope(const TGlossaryStore& store);
    TKeyScope(const TKeyScope&) = delete;
    TKeyScope& operator=(const TKeyScope&) = delete;
    ~TKeyScope();

   private:
    const TGlossaryStore& store_;
    std::optional<TStoredTextKey> key_;
  };
  bool InKeyScope() const { return scopeKey_ != nullptr; }

  bool Enciphered() const { return !PassPhraseSuffix.Empty(); }

  std::vector<TDictionaryEntry> DictionaryA;
  std::vector<TDictionaryEntry> DictionaryB;
  std::vector<TFirstLetterPosition> FirstLettersA;
  std::vector<TFirstLetterPosition> FirstLettersB;
  std::vector<std::u16string> EntryNotes;
  std::int32_t iNumbOfEntries = 0;
  std::int32_t iNumbOfFLA = 0;
  std::int32_t iNumbOfFLB = 0;
  std::u16string Lang1Name;
  std::u16string Lang2Name;

 private:
  TSecretText PassPhrasePrefix;
  TSecretText PassPhraseSuffix;
  // The key of the outermost live TKeyScope, if any; owned by that scope.
  mutable TStoredTextKey* scopeKey_ = nullptr;
};

}  // namespace gv
