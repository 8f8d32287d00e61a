#pragma once
#include "toolkit/Control.h"

namespace gv::tk {

// A free-standing vertical scroll bar that scrolls another control's content
// (a list view or a rich edit), placed wherever the layout wants it.
class TScrollBar : public TControl {};

}  // namespace gv::tk
