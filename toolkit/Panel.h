#pragma once
#include <functional>

#include "toolkit/Control.h"

namespace gv::tk {

// Framed: a thin frame; Raised: a raised border (the about panel);
// Captioned: the caption on a strip across the top, the controls below it
// (offered for a notes panel with a heading; the window uses the others).
enum class TPanelStyle { None, Framed, Raised, Captioned };

// A plain panel holding controls. A click or pointer move over the panel's
// own background (not over a child) is reported.
class TPanel : public TControl, public TContainer {
 public:
  std::function<void()> OnClick;
  std::function<void(int x, int y)> OnMouseMove;
};

}  // namespace gv::tk
