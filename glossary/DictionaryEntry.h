#pragma once
#include <cstdint>
#include <string>

namespace gv {

// One term of one list. DELanguageA holds the term in stored form; DEID is the
// pair's identifier and the index of its note.
class TDictionaryEntry {
 public:
  std::u16string DELanguageA;
  std::int32_t DELanguageB = 0;
  std::u16string DESortIndex;
  std::int32_t DEID = 0;

  void SetValues(std::u16string LanguageA, std::int32_t LanguageB, std::u16string SortIndex, std::int32_t ID) {
    DELanguageA = std::move(LanguageA);
    DELanguageB = LanguageB;
    DESortIndex = std::move(SortIndex);
    DEID = ID;
  }

  const std::u16string& LanguageA() const { return DELanguageA; }
  std::int32_t LanguageB() const { return DELanguageB; }
  const std::u16string& SortIndex() const { return DESortIndex; }
  std::int32_t ID() const { return DEID; }
};

}  // namespace gv
