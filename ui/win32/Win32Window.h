#pragma once
#include <memory>
#include <vector>

#include "toolkit/Window.h"
#include "ui/win32/Win32Services.h"

namespace gv::w32 {

// The main window: a popup window whose caption bar the program draws in its
// own skin (system-menu button, caption, minimise and roll-up; closing is in the system menu), moved
// by the system's own move (the bar answers WM_NCHITTEST with HTCAPTION).
// The controls live in a client container below the bar.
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
  void Close() override { PostMessageW(window_, WM_CLOSE, 0, 0); }
  void SetStayOnTop(bool onTop) override;
  bool StayOnTop() const override;
  void SetRedraw(bool redraw) override;
  tk::TPopupMenu& SystemMenu() override { return *systemMenu_; }
  void SetTabOrder(const std::vector<tk::TControl*>& chain) override { tabOrder_ = chain; }

  bool RolledUp() const { return rolledUp_; }
  void RollUp(bool up);
  // Return and Tab, before the focused control sees them; true: handled.
  bool PreTranslate(const MSG& message);

  static constexpr int kCaptionHeight = 22;
  static constexpr int kBorder = 1;
  enum class TCaptionButton { None, SystemMenu, RollUp, Minimise };
  TCaptionButton ButtonAt(int x, int y) const;
  RECT ButtonRect(TCaptionButton button) const;

  // The main window's and its client's messages.
  LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void PaintCaptionBar(HDC dc) const;
  void PressButton(TCaptionButton button);
  bool MoveFocus(bool backwards);
  HWND window_ = nullptr;
  HWND client_ = nullptr;
  std::unique_ptr<TWin32PopupMenu> systemMenu_;
  std::vector<tk::TControl*> tabOrder_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  bool rolledUp_ = false;
  TCaptionButton pressed_ = TCaptionButton::None;
};

}  // namespace gv::w32
