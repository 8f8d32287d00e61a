#pragma once
#include "toolkit/Control.h"

namespace gv::tk {

// A captioned group; its controls are placed at positions inside it.
class TGroupBox : public TControl, public TContainer {};

}  // namespace gv::tk
