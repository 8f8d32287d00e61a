#pragma once
// The application-wide services: message loop, cursor, message boxes,
// timers, clipboard, shell, popup menus, dragging text out.
#include <functional>
#include <memory>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/Clipboard.h"
#include "toolkit/DragSource.h"
#include "toolkit/Menu.h"
#include "toolkit/Shell.h"
#include "toolkit/Timer.h"
#include "ui/win32/Win32Base.h"

namespace gv::w32 {

class TWin32Application final : public tk::TApplication {
 public:
  void ProcessMessages() override;
  void SetCursor(tk::TCursor cursor) override;
  tk::TCursor Cursor() const override { return cursor_; }
  void MessageBox(const std::u16string& text, const std::u16string& title) override;
  std::u16string Title() const override { return title_; }
  void SetTitle(const std::u16string& title) override { title_ = title; }
  // Runs the loop until the last window closes; returns its exit code.
  int Run();
  // Keys the window handles before the focused control (Return, Tab); true: taken.
  std::function<bool(const MSG&)> PreTranslate;

 private:
  void Dispatch(MSG& message);
  tk::TCursor cursor_ = tk::TCursor::Default;
  std::u16string title_;
};

// Each start takes a new id, never used before: a WM_TIMER of a stopped or
// restarted timer may still be in the queue, and finds no timer by its id.
class TWin32Timer final : public tk::TTimer {
 public:
  explicit TWin32Timer(int intervalMs) : interval_(intervalMs) {}
  ~TWin32Timer() override { SetEnabled(false); }
  int Interval() const override { return interval_; }
  void SetInterval(int milliseconds) override;
  bool Enabled() const override { return id_ != 0; }
  void SetEnabled(bool enabled) override;
  // The timers' window's WM_TIMER: the tick of the timer started as id.
  static void Elapsed(UINT_PTR id);

 private:
  int interval_;
  UINT_PTR id_ = 0;
};

class TWin32Clipboard final : public tk::TClipboard {
 public:
  void SetText(const std::u16string& text) override;
};

class TWin32Shell final : public tk::TShell {
 public:
  bool Open(const std::u16string& url) override;
};

class TWin32MenuItem final : public tk::TMenuItem {
 public:
  TWin32MenuItem(HMENU menu, UINT id) : menu_(menu), id_(id) {}
  std::u16string Caption() const override;
  void SetCaption(const std::u16string& caption) override;
  bool Enabled() const override;
  void SetEnabled(bool enabled) override;

 private:
  HMENU menu_;
  UINT id_;
};

class TWin32PopupMenu final : public tk::TPopupMenu {
 public:
  explicit TWin32PopupMenu(HWND owner) : owner_(owner), menu_(CreatePopupMenu()) {}
  ~TWin32PopupMenu() override { DestroyMenu(menu_); }
  tk::TMenuItem* AddItem(const std::u16string& caption) override;
  void Popup(tk::TPoint screen) override;
  void SetAccessibleName(const std::u16string&) override {}  // a menu is announced by its items
  TWin32MenuItem* ItemAt(std::size_t index) { return index < items_.size() ? items_[index].get() : nullptr; }

 private:
  HWND owner_;
  HMENU menu_;
  std::vector<std::unique_ptr<TWin32MenuItem>> items_;
};

class TWin32DragSource final : public tk::TDragSource {
 public:
  void SetText(const std::u16string& text) override { text_ = text; }
  std::u16string Text() const override { return text_; }
  tk::TDragResult Execute() override;
  bool DragDetect(tk::TControl& control, tk::TPoint pressPos) override;

 private:
  std::u16string text_;
};

// CF_UNICODETEXT in a global block, as the clipboard and drag and drop take it.
HGLOBAL GlobalText(const std::u16string& text);

}  // namespace gv::w32
