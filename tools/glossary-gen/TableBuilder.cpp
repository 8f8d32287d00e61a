#include "tools/glossary-gen/TableBuilder.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "edition/TextHelpers.h"
#include "glossary/Invariants.h"
#include "glossary/StoredText.h"
#include "tools/glossary-gen/GenError.h"
#include "tools/glossary-gen/Utf8.h"

namespace gv::gen {

namespace {

struct TSortItem {
  char16_t Letter;
  std::u16string Key;
  const std::u16string* Term;
  std::size_t Pair;
};

// Display position of each pair in one list.
std::vector<std::int32_t> Order(const std::vector<const std::u16string*>& terms) {
  std::vector<TSortItem> items;
  items.reserve(terms.size());
  for (std::size_t i = 0; i < terms.size(); ++i)
    items.push_back({GroupLetterOf(*terms[i]), FoldAccents(LowerCaseFull(*terms[i])), terms[i], i});
  std::stable_sort(items.begin(), items.end(), [](const TSortItem& a, const TSortItem& b) {
    if (a.Letter != b.Letter) return a.Letter < b.Letter;
    if (a.Key != b.Key) return a.Key < b.Key;
    return *a.Term < *b.Term;
  });
  std::vector<std::int32_t> position(terms.size());
  for (std::size_t p = 0; p < items.size(); ++p) position[items[p].Pair] = static_cast<std::int32_t>(p);
  return position;
}

std::vector<TFirstLetterPosition> Groups(const std::vector<TDictionaryEntry>& list) {
  std::vector<TFirstLetterPosition> groups;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (groups.empty() || groups.back().FLetter != list[i].DESortIndex) {
      TFirstLetterPosition g;
      g.SetValues(list[i].DESortIndex, static_cast<std::int32_t>(i));
      groups.push_back(g);
    }
  }
  return groups;
}

void CheckGroupCounts(const char* name, const std::vector<TFirstLetterPosition>& groups, std::size_t n,
                      const std::map<char16_t, int>& expected, const std::string& file) {
  if (expected.empty()) return;
  std::map<char16_t, int> actual;
  for (std::size_t k = 0; k < groups.size(); ++k) {
    const std::size_t end = k + 1 < groups.size() ? static_cast<std::size_t>(groups[k + 1].FIndexPosition) : n;
    actual[groups[k].FLetter[0]] = static_cast<int>(end - static_cast<std::size_t>(groups[k].FIndexPosition));
  }
  if (actual == expected) return;
  std::string diff;
  for (char16_t c = u'a'; c <= u'z'; ++c) {
    const int a = actual.count(c) ? actual.at(c) : 0;
    const int e = expected.count(c) ? expected.at(c) : 0;
    if (a != e) diff += " " + std::string(1, static_cast<char>(c)) + ": " + std::to_string(a) + " (stated " + std::to_string(e) + ");";
  }
  throw EGenError(file, 0, std::string(name) + " groups differ from the stated counts:" + diff);
}

}  // namespace

TBuiltTable BuildTable(const std::vector<TSourcePair>& pairs, const TEditionFile& edition,
                       const std::string& sourceName) {
  const TEditionSettings& s = edition.Settings;
  const std::size_t n = pairs.size();
  if (edition.Checks.ExpectedEntries >= 0 && static_cast<int>(n) != edition.Checks.ExpectedEntries)
    throw EGenError(sourceName, 0,
                    std::to_string(n) + " pairs, but the edition states " + std::to_string(edition.Checks.ExpectedEntries));
  if (n == 0) throw EGenError(sourceName, 0, "the glossary holds no pair");

  const bool bilingual = s.Bilingual();
  std::vector<const std::u16string*> terms1, terms2;
  for (const TSourcePair& p : pairs) {
    terms1.push_back(&p.Term1);
    terms2.push_back(bilingual ? &p.Term2 : &p.Term1);
  }
  const std::vector<std::int32_t> posA = Order(terms1);
  const std::vector<std::int32_t> posB = Order(terms2);

  const std::u16string prefix = s.PassPhrasePrefix;
  const std::u16string suffix = PassPhraseSuffixOf(s);
  auto store = [&](const std::u16string& text) { return EncryptThis(text, prefix, suffix); };

  TBuiltTable t;
  t.DictionaryA.resize(n);
  t.DictionaryB.resize(n);
  t.EntryNotes.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto id = static_cast<std::int32_t>(i);
    t.DictionaryA[static_cast<std::size_t>(posA[i])].SetValues(store(*terms1[i]), posB[i],
                                                               std::u16string(1, GroupLetterOf(*terms1[i])), id);
    t.DictionaryB[static_cast<std::size_t>(posB[i])].SetValues(store(*terms2[i]), posA[i],
                                                               std::u16string(1, GroupLetterOf(*terms2[i])), id);
    t.EntryNotes[i] = store(pairs[i].Note);
  }
  t.FirstLettersA = Groups(t.DictionaryA);
  t.FirstLettersB = Groups(t.DictionaryB);

  CheckGroupCounts("list A", t.FirstLettersA, n, edition.Checks.ExpectedGroupsA, sourceName);
  CheckGroupCounts("list B", t.FirstLettersB, n, edition.Checks.ExpectedGroupsB, sourceName);

  TInvariantOptions options;
  options.Enciphered = !suffix.empty();
  options.HasNotes = s.HasNotes == 1;
  const std::vector<std::string> faults =
      CheckInvariants(t.DictionaryA, t.DictionaryB, t.FirstLettersA, t.FirstLettersB, t.EntryNotes, options);
  if (!faults.empty()) throw EGenError(sourceName, 0, "built table breaks a glossary rule: " + faults.front());

  for (std::size_t i = 0; i < n; ++i) {
    const TDictionaryEntry& a = t.DictionaryA[static_cast<std::size_t>(posA[i])];
    const TDictionaryEntry& b = t.DictionaryB[static_cast<std::size_t>(posB[i])];
    if (DecryptThis(a.DELanguageA, prefix, suffix) != *terms1[i] ||
        DecryptThis(b.DELanguageA, prefix, suffix) != *terms2[i] ||
        DecryptThis(t.EntryNotes[i], prefix, suffix) != pairs[i].Note)
      throw EGenError(sourceName, pairs[i].Line, "a stored text does not decipher back to its source text");
  }
  return t;
}

}  // namespace gv::gen
