#pragma once
// Shared pieces of the Win32 toolkit: text conversion, the window font, and
// how containers hand their children's notifications back to the controls.
#include <windows.h>
#include <commctrl.h>
#undef MessageBox  // tk::TApplication::MessageBox

#include <string>

#include "toolkit/Control.h"

namespace gv::w32 {

// wchar_t is UTF-16 on Windows: the texts pass through unchanged.
inline const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
inline std::u16string FromWide(const wchar_t* text, std::size_t length) {
  return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}
std::u16string WindowText(HWND window);

HINSTANCE Instance();
// Tahoma at this point size (8 unless given), at the screen's DPI; kept for the run.
HFONT Font(int pointSize = 8, bool bold = false);
int ScreenDpi();

// Line and tab characters (and other controls) become spaces: what cannot
// show in one line of an edit box.
std::u16string OneLine(std::u16string text);

// A control's side of its container's message handling: the container passes
// each child's WM_COMMAND code, WM_NOTIFY and colour request to the child's
// target, found through a window property.
class TMessageTarget {
 public:
  virtual ~TMessageTarget() = default;
  virtual void Command(int /*code*/) {}
  virtual LRESULT Notify(NMHDR* /*header*/) { return 0; }
  virtual HBRUSH ColorStatic(HDC /*dc*/) { return nullptr; }
  virtual void Scroll(WPARAM /*request*/) {}
  // The window's client area changed size by dx, dy (anchored controls move).
  virtual void ClientResized(int /*dx*/, int /*dy*/) {}
  // A container above was enabled or disabled.
  virtual void ParentEnabledChanged() {}
  // An owner-drawn control's picture (WM_DRAWITEM); true: drawn.
  virtual bool DrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
  // A container's messages to itself (clicks on its background, painting).
  virtual bool OwnMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT& /*result*/) { return false; }
};
void SetTarget(HWND window, TMessageTarget* target);
TMessageTarget* TargetOf(HWND window);

// The toolkit's containers (window client area, panel, group box) make their
// children inside this handle.
class TWin32Container {
 public:
  virtual ~TWin32Container() = default;
  virtual HWND ContainerHandle() const = 0;
};
HWND ContainerHandleOf(tk::TContainer& container);
HWND HandleOf(const tk::TControl& control);

// The window procedure part every container shares: notifications to the
// children's targets, the colours of read-only children, the cursor.
bool ContainerMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// The shared container window class (registered once).
const wchar_t* ContainerClass();

// Enables a window when it and its parent are enabled; its children follow
// (each toolkit control by its own flag, other windows as they are told).
void ApplyEnabled(HWND window, bool ownFlag);

// The screen-wide cursor the application asked for (null: the controls' own).
HCURSOR& ForcedCursor();

// WM_PAINT of a self-drawn control: the dialog face over the whole client
// area, then draw(dc, clientRect) on top.
template <class TDraw>
void PaintOnFace(HWND window, TDraw&& draw) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT box;
  GetClientRect(window, &box);
  FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
  draw(dc, box);
  EndPaint(window, &paint);
}

}  // namespace gv::w32
