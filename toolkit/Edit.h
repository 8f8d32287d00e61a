#pragma once
#include <functional>
#include <string>

#include "toolkit/Control.h"

namespace gv::tk {

// A one-line edit box that is also a drop target for plain text. OnChange
// runs on every change of its text, whoever made it (typing, pasting or
// code). A text dropped as a copy or a link goes to OnDropText instead of
// into the box. Typed, pasted, set and dropped text keeps to one line by
// tk::OneLine (TextRules.h): a line break, CR LF included, is one space.
class TEdit : public TControl {
 public:
  virtual std::u16string Text() const = 0;
  virtual void SetText(const std::u16string& text) = 0;
  virtual void SetMaxLength(int length) = 0;  // 0: no limit
  virtual int MaxLength() const = 0;
  // False when the box cannot take the focus now (window not shown, box
  // hidden or disabled): an ordinary state, not an error.
  virtual bool SetFocus() = 0;
  virtual bool Focused() const = 0;
  virtual int SelStart() const = 0;  // caret position, 0-based
  virtual void SetSelStart(int position) = 0;
  virtual int SelLength() const = 0;
  virtual void SetSelLength(int length) = 0;
  std::function<void()> OnChange;
  std::function<void(const std::u16string& text)> OnDropText;
};

}  // namespace gv::tk
