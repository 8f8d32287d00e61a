#include "glossary/Invariants.h"

#include <string>

#include "glossary/GlossaryStore.h"
#include "glossary/cipher/Base64.h"

namespace gv {

namespace {

class TReport {
 public:
  explicit TReport(std::vector<std::string>& lines) : lines_(lines) {}
  void Add(std::string line) {
    // One wrong table can break thousands of rows; the first few say enough.
    if (lines_.size() < 50) lines_.push_back(std::move(line));
  }

 private:
  std::vector<std::string>& lines_;
};

std::string Narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out += c < 128 ? static_cast<char>(c) : '?';
  return out;
}

void CheckStoredText(const std::u16string& text, const std::string& where, bool enciphered, TReport& report) {
  if (!enciphered || text.empty()) return;
  std::string why;
  if (!IsWellFormedBase64(text, &why)) {
    report.Add(where + ": stored text is not well-formed Base64 (" + why + ")");
    return;
  }
  if (Base64DecodeText(text).size() % 2 != 0) report.Add(where + ": stored text decodes to an odd number of bytes");
}

void CheckList(const char* name, const std::vector<TDictionaryEntry>& list, const std::vector<TDictionaryEntry>& other,
               const std::vector<TFirstLetterPosition>& groups, const TInvariantOptions& options, TReport& report) {
  const auto n = static_cast<std::int32_t>(list.size());
  std::vector<bool> seenCounterpart(list.size(), false);
  std::vector<bool> seenId(list.size(), false);
  for (std::int32_t i = 0; i < n; ++i) {
    const TDictionaryEntry& e = list[static_cast<std::size_t>(i)];
    const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
    if (e.DELanguageA.empty()) report.Add(where + ": empty term");
    CheckStoredText(e.DELanguageA, where, options.Enciphered, report);
    if (e.DELanguageB < 0 || e.DELanguageB >= n) {
      report.Add(where + ": counterpart index out of range");
    } else {
      const TDictionaryEntry& counterpart = other[static_cast<std::size_t>(e.DELanguageB)];
      if (counterpart.DELanguageB != i) report.Add(where + ": counterpart does not link back");
      if (counterpart.DEID != e.DEID) report.Add(where + ": counterpart carries another identifier");
      if (seenCounterpart[static_cast<std::size_t>(e.DELanguageB)]) report.Add(where + ": counterpart used twice");
      seenCounterpart[static_cast<std::size_t>(e.DELanguageB)] = true;
    }
    if (e.DEID < 0 || e.DEID >= n) {
      report.Add(where + ": identifier out of range");
    } else {
      if (seenId[static_cast<std::size_t>(e.DEID)]) report.Add(where + ": identifier used twice");
      seenId[static_cast<std::size_t>(e.DEID)] = true;
    }
    if (e.DESortIndex.size() != 1 || e.DESortIndex[0] < u'a' || e.DESortIndex[0] > u'z')
      report.Add(where + ": group key is not one lower-case letter");
  }

  // Groups: unbroken runs in ascending letter order, one table record per run.
  std::vector<TFirstLetterPosition> runs;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::u16string& key = list[static_cast<std::size_t>(i)].DESortIndex;
    if (runs.empty() || runs.back().FLetter != key) {
      if (!runs.empty() && !(runs.back().FLetter < key))
        report.Add(std::string(name) + "[" + std::to_string(i) + "]: group \"" + Narrow(key) +
                   "\" out of order or broken");
      TFirstLetterPosition run;
      run.SetValues(key, i);
      runs.push_back(run);
    }
  }
  if (runs.size() != groups.size()) {
    report.Add(std::string(name) + ": " + std::to_string(runs.size()) + " groups but " + std::to_string(groups.size()) +
               " first-letter records");
    return;
  }
  for (std::size_t k = 0; k < runs.size(); ++k)
    if (runs[k].FLetter != groups[k].FLetter || runs[k].FIndexPosition != groups[k].FIndexPosition)
      report.Add(std::string(name) + ": first-letter record " + std::to_string(k) + " (\"" + Narrow(groups[k].FLetter) +
                 "\" at " + std::to_string(groups[k].FIndexPosition) + ") does not match its group (\"" +
                 Narrow(runs[k].FLetter) + "\" at " + std::to_string(runs[k].FIndexPosition) + ")");
}

}  // namespace

std::vector<std::string> CheckInvariants(const std::vector<TDictionaryEntry>& dictionaryA,
                                         const std::vector<TDictionaryEntry>& dictionaryB,
                                         const std::vector<TFirstLetterPosition>& firstLettersA,
                                         const std::vector<TFirstLetterPosition>& firstLettersB,
                                         const std::vector<std::u16string>& entryNotes,
                                         const TInvariantOptions& options) {
  std::vector<std::string> lines;
  TReport report(lines);
  if (dictionaryA.size() != dictionaryB.size() || dictionaryA.size() != entryNotes.size()) {
    report.Add("lists and notes differ in size");
    return lines;
  }
  CheckList("DictionaryA", dictionaryA, dictionaryB, firstLettersA, options, report);
  CheckList("DictionaryB", dictionaryB, dictionaryA, firstLettersB, options, report);
  for (std::size_t i = 0; i < entryNotes.size(); ++i) {
    const std::string where = "EntryNotes[" + std::to_string(i) + "]";
    if (!options.HasNotes && !entryNotes[i].empty()) report.Add(where + ": note in an edition without notes");
    CheckStoredText(entryNotes[i], where, options.Enciphered, report);
  }
  return lines;
}

std::vector<std::string> CheckInvariants(const TGlossaryStore& store, bool hasNotes) {
  TInvariantOptions options;
  options.Enciphered = store.Enciphered();
  options.HasNotes = hasNotes;
  return CheckInvariants(store.DictionaryA, store.DictionaryB, store.FirstLettersA, store.FirstLettersB,
                         store.EntryNotes, options);
}

}  // namespace gv
