#pragma once
#include <functional>
#include <string>

#include "toolkit/Control.h"

namespace gv::tk {

// One item of a popup menu, which owns it. OnClick runs when the user
// chooses it; a disabled item cannot be chosen.
class TMenuItem {
 public:
  virtual ~TMenuItem() = default;
  virtual std::u16string Caption() const = 0;
  virtual void SetCaption(const std::u16string& caption) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  std::function<void()> OnClick;
};

// A popup menu opened by code at a screen point.
class TPopupMenu {
 public:
  virtual ~TPopupMenu() = default;
  // The item lives as long as the menu.
  virtual TMenuItem* AddItem(const std::u16string& caption) = 0;
  // Opens the menu and returns at once; a chosen item raises its OnClick.
  virtual void Popup(TPoint screen) = 0;
  virtual void SetAccessibleName(const std::u16string& name) = 0;
};

}  // namespace gv::tk
