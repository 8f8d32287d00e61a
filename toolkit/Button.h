#pragma once
#include <functional>

#include "toolkit/Control.h"

namespace gv::tk {

// A push button. The window's default button is pressed by Return or Enter
// wherever the focus is in its window, unless a control uses the key itself;
// never while the button is disabled or a message box is open.
class TButton : public TControl {
 public:
  virtual void SetDefault(bool isDefault) = 0;
  std::function<void()> OnClick;
};

}  // namespace gv::tk
