#pragma once
#include "toolkit/Control.h"

namespace gv::tk {

// A plain progress bar over the range 0 to 100.
class TProgressBar : public TControl {
 public:
  virtual int Position() const = 0;
  virtual void SetPosition(int position) = 0;
  virtual void SetColors(TColor background, TColor bar) = 0;
};

}  // namespace gv::tk
