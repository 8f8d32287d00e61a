#pragma once
#include <functional>
#include <string>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/Menu.h"

namespace gv::tk {

// The program's one window, fixed in size, in the program's own skin: a
// caption bar drawn by the window (system-menu button, caption, minimise and
// roll-up buttons; dragging it moves the window) above the client area,
// which holds the controls. The window handles its caption bar's buttons
// itself. Outer sizes are those of the window rolled down.
class TWindow : public TContainer {
 public:
  virtual std::u16string Caption() const = 0;
  virtual void SetCaption(const std::u16string& caption) = 0;

  // Controls anchored right or bottom (TControl::SetAnchors) move with the edge.
  virtual void SetClientSize(int width, int height) = 0;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  virtual int OuterWidth() const = 0;
  virtual int OuterHeight() const = 0;
  virtual int CaptionHeight() const = 0;  // the caption bar's height

  virtual void CenterOnScreen() = 0;
  virtual void Show() = 0;  // shown and, where the desktop allows, activated
  // Hides the window and ends the application's message loop (Run returns).
  // The window and its controls stay until their owners destroy them.
  virtual void Close() = 0;
  // Keeps the window as it is: not moved, sized or activated.
  virtual void SetStayOnTop(bool onTop) = 0;
  virtual bool StayOnTop() const = 0;
  // Off: the window keeps the picture it shows and paints nothing; on
  // again: what changed meanwhile is painted in one go. Like a window's
  // redraw switch, it does not nest.
  virtual void SetRedraw(bool redraw) = 0;

  // The menu of the caption bar's system-menu button: the program adds its
  // own items.
  virtual TPopupMenu& SystemMenu() = 0;
  // The keyboard's Tab order through these controls, first to last.
  virtual void SetTabOrder(const std::vector<TControl*>& chain) = 0;

  // Every activation. Deactivated, the window keeps the control that had the
  // focus; activated again by the desktop (Alt+Tab, the task bar) it gives
  // that control the focus back, unless OnActivate gave it to another.
  std::function<void()> OnActivate;
  // A click on the client area's own surface or on a disabled control (a
  // disabled control takes no clicks, so they belong to the window beneath).
  std::function<void()> OnClick;
};

}  // namespace gv::tk
