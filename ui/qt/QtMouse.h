#pragma once
#include <QMouseEvent>

#include "toolkit/Control.h"

namespace gv::qtk {

// Buttons other than right and middle count as the left one.
inline tk::TMouseButton ToTkButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return tk::TMouseButton::Right;
    case Qt::MiddleButton:
      return tk::TMouseButton::Middle;
    default:
      return tk::TMouseButton::Left;
  }
}

}  // namespace gv::qtk
