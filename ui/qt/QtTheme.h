#pragma once
#include <QFont>

class QApplication;

namespace gv::qtk {

// Our own look, the same on every desktop: the Fusion style under our
// style sheet and palette.
void ApplySkin(QApplication& app);

// The window font: Tahoma 11 pixels high (loaded from the Wine fonts when
// the system lacks it), else the nearest sans serif. Returns the font set.
QFont ApplyWindowFont(QApplication& app);

}  // namespace gv::qtk
