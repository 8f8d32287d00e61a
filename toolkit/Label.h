#pragma once
#include "toolkit/Control.h"

namespace gv::tk {

// A text label; its caption is its text.
class TLabel : public TControl {};

}  // namespace gv::tk
