#include "tools/glossary-gen/TableBuilder.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string>

#include "edition/TextHelpers.h"
#include "glossary/Invariants.h"
#include "glossary/StoredText.h"
#include "glossary/cipher/Secret.h"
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

// The stated counts are checked where they are stated.
void CheckGroupCounts(const char* name, const std::vector<TFirstLetterPosition>& groups, std::size_t n,
                      const std::map<char16_t, int>& expected, const TEditionFile& edition, const char* key) {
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
    if (a != e)
      diff += " " + std::string(1, static_cast<char>(c)) + ": " + std::to_string(a) + " (stated " + std::to_string(e) +
              ");";
  }
  throw EGenError(edition.FileName, edition.LineOf(key),
                  std::string(name) + " groups differ from the stated counts:" + diff);
}

void CheckEntryCount(std::size_t n, const TEditionFile& edition, const std::string& sourceName) {
  const int expected = edition.Checks.ExpectedEntries;
  if (expected >= 0 && n != static_cast<std::size_t>(expected))
    throw EGenError(
        edition.FileName, edition.LineOf("Build.ExpectedEntries"),
        sourceName + " holds " + std::to_string(n) + " pairs, but ExpectedEntries states " + std::to_string(expected));
  if (n == 0) throw EGenError(sourceName, 1, "the glossary holds no pair");
}

// The start-up group must exist: an edition opening on a letter that list A
// has no group for would show an empty list.
void CheckDefaultFirstLetter(const std::vector<TFirstLetterPosition>& groupsA, const TEditionFile& edition) {
  const TEditionSettings& s = edition.Settings;
  if (s.DefaultFirstLetter.empty() || s.AllEntriesEdition()) return;
  for (const TFirstLetterPosition& g : groupsA)
    if (g.FLetter == s.DefaultFirstLetter) return;
  throw EGenError(edition.FileName, edition.LineOf("Settings.DefaultFirstLetter"),
                  "DefaultFirstLetter is neither WildcardChar nor a group letter of list A");
}

}  // namespace

// i * step + offset modulo n, with step coprime to n.
std::vector<std::int32_t> PairIdentifiers(std::size_t n) {
  std::size_t step = n * 5 / 8 + 1;
  while (std::gcd(step, n) != 1) ++step;
  const std::size_t offset = n / 3;
  std::vector<std::int32_t> ids(n);
  for (std::size_t i = 0; i < n; ++i) ids[i] = static_cast<std::int32_t>((i * step + offset) % n);
  return ids;
}

TBuiltTable BuildTable(const std::vector<TSourcePair>& pairs, const TEditionFile& edition,
                       const std::string& sourceName) {
  const TEditionSettings& s = edition.Settings;
  const std::size_t n = pairs.size();
  CheckEntryCount(n, edition, sourceName);

  const bool bilingual = s.Bilingual();
  std::vector<const std::u16string*> terms1, terms2;
  for (const TSourcePair& p : pairs) {
    terms1.push_back(&p.Term1);
    terms2.push_back(bilingual ? &p.Term2 : &p.Term1);
  }
  const std::vector<std::int32_t> posA = Order(terms1);
  const std::vector<std::int32_t> posB = Order(terms2);

  // The generator's copies of the pass phrase, wiped however the build ends.
  const TSecretText prefixCopy(s.PassPhrasePrefix);
  const TSecretText suffixCopy = PassPhraseSuffixOf(s);
  const std::u16string& prefix = prefixCopy.Str();
  const std::u16string& suffix = suffixCopy.Str();
  auto store = [&](const std::u16string& text) { return EncryptThis(text, prefix, suffix); };
  const std::vector<std::int32_t> ids = PairIdentifiers(n);

  TBuiltTable t;
  t.DictionaryA.resize(n);
  t.DictionaryB.resize(n);
  t.EntryNotes.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t id = ids[i];
    t.DictionaryA[static_cast<std::size_t>(posA[i])].SetValues(store(*terms1[i]), posB[i],
                                                               std::u16string(1, GroupLetterOf(*terms1[i])), id);
    t.DictionaryB[static_cast<std::size_t>(posB[i])].SetValues(store(*terms2[i]), posA[i],
                                                               std::u16string(1, GroupLetterOf(*terms2[i])), id);
    t.EntryNotes[static_cast<std::size_t>(id)] = store(pairs[i].Note);
  }
  t.FirstLettersA = Groups(t.DictionaryA);
  t.FirstLettersB = Groups(t.DictionaryB);

  CheckGroupCounts("list A", t.FirstLettersA, n, edition.Checks.ExpectedGroupsA, edition, "Build.ExpectedGroupsA");
  CheckGroupCounts("list B", t.FirstLettersB, n, edition.Checks.ExpectedGroupsB, edition, "Build.ExpectedGroupsB");
  CheckDefaultFirstLetter(t.FirstLettersA, edition);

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
        DecryptThis(t.EntryNotes[static_cast<std::size_t>(ids[i])], prefix, suffix) != pairs[i].Note)
      throw EGenError(sourceName, pairs[i].Line, "a stored text does not decipher back to its source text");
  }
  return t;
}

}  // namespace gv::gen
