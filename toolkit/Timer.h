#pragma once
#include <functional>

namespace gv::tk {

// A window timer: while enabled it ticks every Interval milliseconds through
// the message loop. The handlers here stop it on their first tick.
class TTimer {
 public:
  virtual ~TTimer() = default;
  virtual int Interval() const = 0;
  virtual void SetInterval(int milliseconds) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // Runs OnTimer now, as if the interval had passed (tests deliver ticks so).
  void Tick() {
    if (OnTimer) OnTimer();
  }
  std::function<void()> OnTimer;
};

}  // namespace gv::tk
