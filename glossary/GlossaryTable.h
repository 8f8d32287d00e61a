#pragma once
#include <cstdint>

namespace gv {

// The shape of a compiled-in glossary table, as the generator writes it.
struct TTableEntry {
  const char16_t* Text;      // stored form
  std::int32_t Counterpart;  // index in the other list
  char16_t Letter;           // group letter, a to z
  std::int32_t ID;           // pair identifier, also the note's index
};

struct TTableGroup {
  char16_t Letter;
  std::int32_t IndexPosition;
};

struct TGlossaryTable {
  std::int32_t NumbOfEntries;
  std::int32_t NumbOfFLA;
  std::int32_t NumbOfFLB;
  const TTableEntry* ListA;
  const TTableEntry* ListB;
  const char16_t* const* Notes;  // indexed by ID, stored form
  const TTableGroup* FirstLettersA;
  const TTableGroup* FirstLettersB;
};

}  // namespace gv
