#pragma once
#include "search/SearchWindow.h"

namespace gv {

// Marks a listing as under way for its whole length, message pauses included.
class TSearchWindow::TBusy {
 public:
  explicit TBusy(int& depth) : Depth(depth) { ++Depth; }
  ~TBusy() { --Depth; }
  TBusy(const TBusy&) = delete;
  TBusy& operator=(const TBusy&) = delete;

 private:
  int& Depth;
};

}  // namespace gv
