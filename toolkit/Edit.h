#pragma once
#include <functional>
#include <string>

#include "toolkit/Control.h"

namespace gv::tk {

// A one-line edit box. OnChange runs on every change of its text, whoever
// made it (typing, pasting, a drop or code).
class TEdit : public TControl {
 public:
  virtual std::u16string Text() const = 0;
  virtual void SetText(const std::u16string& text) = 0;
  virtual void SetMaxLength(int length) = 0;
  virtual int MaxLength() const = 0;
  // Throws when the box cannot take the focus (hidden window, disabled box).
  virtual void SetFocus() = 0;
  virtual bool Focused() const = 0;
  virtual int SelStart() const = 0;  // caret position, 0-based
  virtual void SetSelStart(int position) = 0;
  virtual int SelLength() const = 0;
  virtual void SetSelLength(int length) = 0;
  std::function<void()> OnChange;
};

}  // namespace gv::tk
