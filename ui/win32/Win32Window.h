#pragma once
#include <memory>
#include <vector>

#include "toolkit/Window.h"
#include "ui/win32/Win32Services.h"

namespace gv::w32 {

// The caption bar's colours: the skin's, or the system's in high contrast.
struct TBarColors {
  COLORREF Top, Bottom, Text, Glyph, Pressed, Frame;
};
bool HighContrast();
TBarColors CaptionBarColors(bool highContrast);

// The main window: a popup window whose caption bar the program draws in its
// own skin (system-menu button, caption, minimise and roll-up; closing is in the system menu), moved
// by the system's own move (the bar answers WM_NCHITTEST with HTCAPTION).
// The controls live in a client container below the bar. Sizes are in
// units (1/96 inch); on the screen the window is drawn at its own DPI and
// lays itself out again when it changes (WM_DPICHANGED).
//
// Close hides the window and ends the message loop, as the Qt window does:
// the window and its controls stay until their owners destroy them, so each
// control lets go of its window (drop target, subclasses) while it exists.
class TWin32Window final : public tk::TWindow, public TWin32Container, public TMessageTarget {
 public:
  TWin32Window();
  ~TWin32Window() override;
  HWND Handle() const { return window_; }
  void Attach(HWND window) { window_ = window; }
  HWND ContainerHandle() const override { return client_; }

  std::u16string Caption() const override { return WindowText(window_); }
  void SetCaption(const std::u16string& caption) override;
  void SetClientSize(int width, int height) override;
  int ClientWidth() const override { return clientWidth_; }
  int ClientHeight() const override { return clientHeight_; }
  int OuterWidth() const override { return clientWidth_ + 2 * kBorder; }
  int OuterHeight() const override { return clientHeight_ + CaptionHeight() + 2 * kBorder; }
  int CaptionHeight() const override { return kCaptionHeight; }
  void CenterOnScreen() override;
  void Show() override;
  void Close() override;
  void SetStayOnTop(bool onTop) override;
  bool StayOnTop() const override;
  void SetRedraw(bool redraw) override;
  tk::TPopupMenu& SystemMenu() override { return *systemMenu_; }
  void SetTabOrder(const std::vector<tk::TControl*>& chain) override { tabOrder_ = chain; }

  bool RolledUp() const { return rolledUp_; }
  int Dpi() const { return dpi_; }
  // Units to the window's pixels.
  int Px(int units) const { return ToPixels(units, dpi_); }
  void RollUp(bool up);
  // Return and Tab, before the focused control sees them; true: handled.
  bool PreTranslate(const MSG& message);

  static constexpr int kCaptionHeight = 22;
  static constexpr int kBorder = 1;
  enum class TCaptionButton { None, SystemMenu, RollUp, Minimise };
  TCaptionButton ButtonAt(int x, int y) const;
  RECT ButtonRect(TCaptionButton button) const;  // in pixels

  // The main window's and its client's messages.
  LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void PaintCaptionBar(HDC dc) const;
  void PressButton(TCaptionButton button);
  bool MoveFocus(bool backwards);
  void Layout();  // the client area and the outer size, in pixels at dpi_
  void DpiChanged(int dpi, const RECT& suggested);
  void Activated(WPARAM state);
  HWND window_ = nullptr;
  HWND client_ = nullptr;
  std::unique_ptr<TWin32PopupMenu> systemMenu_;
  std::vector<tk::TControl*> tabOrder_;
  int dpi_ = kUnitsPerInch;
  HWND focusKept_ = nullptr;  // the control that had the focus when the window was deactivated
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  bool rolledUp_ = false;
  TCaptionButton pressed_ = TCaptionButton::None;
  TClickTracker surfaceClick_;
};

}  // namespace gv::w32
