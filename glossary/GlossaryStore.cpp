#include "glossary/GlossaryStore.h"

#include "glossary/StoredText.h"

namespace gv {

void GetDictionaryCounts(const TGlossaryTable& table, std::int32_t& entries, std::int32_t& groupsA,
                         std::int32_t& groupsB) {
  entries = table.NumbOfEntries;
  groupsA = table.NumbOfFLA;
  groupsB = table.NumbOfFLB;
}

namespace {

void LoadList(const TTableEntry* records, std::int32_t count, std::vector<TDictionaryEntry>& list) {
  for (std::int32_t i = 0; i < count; ++i) {
    const TTableEntry& r = records[i];
    list.at(static_cast<std::size_t>(i)).SetValues(r.Text, r.Counterpart, std::u16string(1, r.Letter), r.ID);
  }
}

void LoadGroups(const TTableGroup* records, std::int32_t count, std::vector<TFirstLetterPosition>& groups) {
  for (std::int32_t k = 0; k < count; ++k)
    groups.at(static_cast<std::size_t>(k)).SetValues(std::u16string(1, records[k].Letter), records[k].IndexPosition);
}

}  // namespace

void LoadDictionary(const TGlossaryTable& table, std::vector<TDictionaryEntry>& dictionaryA,
                    std::vector<TDictionaryEntry>& dictionaryB, std::vector<std::u16string>& entryNotes) {
  LoadList(table.ListA, table.NumbOfEntries, dictionaryA);
  LoadList(table.ListB, table.NumbOfEntries, dictionaryB);
  for (std::int32_t i = 0; i < table.NumbOfEntries; ++i) entryNotes.at(static_cast<std::size_t>(i)) = table.Notes[i];
}

void LoadFirstLettersA(const TGlossaryTable& table, std::vector<TFirstLetterPosition>& firstLetters) {
  LoadGroups(table.FirstLettersA, table.NumbOfFLA, firstLetters);
}

void LoadFirstLettersB(const TGlossaryTable& table, std::vector<TFirstLetterPosition>& firstLetters) {
  LoadGroups(table.FirstLettersB, table.NumbOfFLB, firstLetters);
}

void TGlossaryStore::Load(const TEdition& edition) {
  const TGlossaryTable& table = *edition.Table;
  // A second load wipes the old key where it stood.
  PassPhrasePrefix.Assign(edition.Settings.PassPhrasePrefix);
  PassPhraseSuffix = PassPhraseSuffixOf(edition.Settings);
  GetDictionaryCounts(table, iNumbOfEntries, iNumbOfFLA, iNumbOfFLB);
  const auto n = static_cast<std::size_t>(iNumbOfEntries);
  DictionaryA.assign(n, TDictionaryEntry());
  DictionaryB.assign(n, TDictionaryEntry());
  EntryNotes.assign(n, std::u16string());
  LoadDictionary(table, DictionaryA, DictionaryB, EntryNotes);
  FirstLettersA.assign(static_cast<std::size_t>(iNumbOfFLA), TFirstLetterPosition());
  FirstLettersB.assign(static_cast<std::size_t>(iNumbOfFLB), TFirstLetterPosition());
  LoadFirstLettersA(table, FirstLettersA);
  LoadFirstLettersB(table, FirstLettersB);
  Lang1Name = edition.TableA.LangName;
  Lang2Name = edition.TableB.LangName;
}

std::u16string TGlossaryStore::DecryptThis(std::u16string_view anEncryptedString) const {
  if (scopeKey_ != nullptr) return scopeKey_->DecryptThis(anEncryptedString);
  return gv::DecryptThis(anEncryptedString, PassPhrasePrefix.View(), PassPhraseSuffix.View());
}

TGlossaryStore::TKeyScope::TKeyScope(const TGlossaryStore& store) : store_(store) {
  if (store_.scopeKey_ != nullptr) return;
  key_.emplace(store_.PassPhrasePrefix.View(), store_.PassPhraseSuffix.View());
  store_.scopeKey_ = &*key_;
}

TGlossaryStore::TKeyScope::~TKeyScope() {
  if (key_) store_.scopeKey_ = nullptr;
}

}  // namespace gv
