#pragma once
#include <string>

#include "toolkit/Control.h"

namespace gv::tk {

// Read-only plain text on white with its own vertical scroll bar, wrapped at
// its width. Line breaks go in as CR LF, CR or LF and come out as CR LF.
class TMemo : public TControl {
 public:
  virtual std::u16string Text() const = 0;
  virtual void SetText(const std::u16string& text) = 0;
};

}  // namespace gv::tk
