#pragma once
#include <functional>

#include "toolkit/Control.h"

namespace gv::tk {

// How a label lays out its text; chosen when it is created.
struct TLabelStyle {
  bool AutoSize = true;     // sized to its text (a word-wrapped label keeps its width)
  bool AlignRight = false;  // right-aligned; sizing keeps its right edge
  bool WordWrap = false;
  int PointSize = 0;  // 0: the window font's size
  int Shadow = 0;     // a shadow this many pixels down and right of the text
};

// A text label; its caption is its text.
class TLabel : public TControl {
 public:
  std::function<void()> OnClick;
  std::function<void(int x, int y)> OnMouseMove;
};

}  // namespace gv::tk
