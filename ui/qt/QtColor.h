#pragma once
#include <QColor>

#include "toolkit/Control.h"

namespace gv::qtk {

inline QColor ToQColor(const tk::TColor& c) { return QColor(c.Red, c.Green, c.Blue); }

}  // namespace gv::qtk
