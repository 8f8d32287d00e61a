#pragma once
#include <cstdint>

#include "toolkit/Control.h"

namespace gv::tk {

struct TColor {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  bool operator==(const TColor&) const = default;
};

// A plain progress bar over the range 0 to 100.
class TProgressBar : public TControl {
 public:
  virtual int Position() const = 0;
  virtual void SetPosition(int position) = 0;
  virtual void SetColors(TColor background, TColor bar) = 0;
};

}  // namespace gv::tk
