#pragma once
#include <cstdint>
#include <string>

namespace gv {

// One first-letter group of one list: its letter and the index of its first entry.
class TFirstLetterPosition {
 public:
  std::u16string FLetter;
  std::int32_t FIndexPosition = 0;

  void SetValues(std::u16string Letter, std::int32_t IndexPosition) {
    FLetter = std::move(Letter);
    FIndexPosition = IndexPosition;
  }

  const std::u16string& Letter() const { return FLetter; }
  std::int32_t IndexPosition() const { return FIndexPosition; }
};

}  // namespace gv
