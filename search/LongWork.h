#pragma once
#include "search/ResultsListing.h"

namespace gv {

// The bracket around a listing that walks many entries: the listing counts as
// under way, the window's controls are disabled, the hourglass shows and
// pending messages run; End (or leaving the scope, also by an exception)
// puts the cursor and the controls back. The listing stays under way until
// the scope ends, so ticks in End's message pause are still turned away.
// The texts deciphered within it share one key set-up, burnt at its end.
// With no progress bar to show, the window's paints are held for the whole
// bracket: its message pauses paint neither the greyed controls nor the
// half-filled list, and the result is painted once, after End.
class TResultsListing::TLongWork {
 public:
  explicit TLongWork(TResultsListing& listing, bool showsProgress = false);
  ~TLongWork();
  TLongWork(const TLongWork&) = delete;
  TLongWork& operator=(const TLongWork&) = delete;

  void End();

 private:
  TResultsListing& listing_;
  bool ended_ = false;
  bool holdsPaints_ = false;
  TGlossaryStore::TKeyScope key_;
};

// Marks a short listing (one letter group) as under way, without the bracket.
class TResultsListing::TUnderWay {
 public:
  explicit TUnderWay(int& depth) : depth_(depth) { ++depth_; }
  ~TUnderWay() { --depth_; }
  TUnderWay(const TUnderWay&) = delete;
  TUnderWay& operator=(const TUnderWay&) = delete;

 private:
  int& depth_;
};

}  // namespace gv
