#pragma once
#include <string>

#include "toolkit/Control.h"

namespace gv::tk {

enum class TDragResult { Dropped, Cancelled, Failed };

// A drag of plain text out of the program, offered as a copy only.
class TDragSource {
 public:
  virtual ~TDragSource() = default;
  virtual void SetText(const std::u16string& text) = 0;
  virtual std::u16string Text() const = 0;
  // Runs the drag; returns when the text was dropped or the drag ended.
  virtual TDragResult Execute() = 0;
  // Waits, with the left button held after a press at pressPos (in the
  // control's mouse coordinates), until the pointer leaves the system's drag
  // rectangle around it (true) or the drag cannot start: the button is
  // released, Escape is pressed or the window loses activation (false).
  virtual bool DragDetect(TControl& control, TPoint pressPos) = 0;
};

}  // namespace gv::tk
