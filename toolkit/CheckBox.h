#pragma once
#include <functional>

#include "toolkit/Control.h"

namespace gv::tk {

// OnClick runs after a user click has toggled the box (not when code sets it).
class TCheckBox : public TControl {
 public:
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool checked) = 0;
  std::function<void()> OnClick;
};

}  // namespace gv::tk
