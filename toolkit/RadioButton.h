#pragma once
#include <functional>

#include "toolkit/Control.h"

namespace gv::tk {

// Checking a radio button unchecks the others of the same parent. OnClick
// runs only when a click makes the button checked, never for a click on the
// button that is checked already.
class TRadioButton : public TControl {
 public:
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool checked) = 0;
  std::function<void()> OnClick;
};

}  // namespace gv::tk
