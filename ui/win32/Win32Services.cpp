#include "ui/win32/Win32Services.h"

#include <shellapi.h>

#include <cstring>
#include <map>

#include "ui/win32/Win32Control.h"

namespace gv::w32 {

HGLOBAL GlobalText(const std::u16string& text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!block) return nullptr;
  std::memcpy(GlobalLock(block), text.c_str(), bytes);
  GlobalUnlock(block);
  return block;
}

// --- application ---

void TWin32Application::Dispatch(MSG& message) {
  if (PreTranslate && PreTranslate(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void TWin32Application::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));  // the main loop still has to see it
      return;
    }
    Dispatch(message);
  }
}

int TWin32Application::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
  return static_cast<int>(message.wParam);
}

void TWin32Application::SetCursor(tk::TCursor cursor) {
  cursor_ = cursor;
  const wchar_t* shape = cursor == tk::TCursor::Hourglass ? IDC_WAIT : cursor == tk::TCursor::Hand ? IDC_HAND : nullptr;
  ForcedCursor() = shape ? LoadCursorW(nullptr, shape) : nullptr;
  ::SetCursor(shape ? ForcedCursor() : LoadCursorW(nullptr, IDC_ARROW));
}

void TWin32Application::MessageBox(const std::u16string& text, const std::u16string& title) {
  MessageBoxW(GetActiveWindow(), Wide(text), Wide(title), MB_OK);
}

// --- timers: ids of their own on a message-only window ---

namespace {

std::map<UINT_PTR, TWin32Timer*>& Timers() {
  static std::map<UINT_PTR, TWin32Timer*> timers;
  return timers;
}

LRESULT CALLBACK TimerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_TIMER) return DefWindowProcW(window, message, wParam, lParam);
  TWin32Timer::Elapsed(wParam);
  return 0;
}

HWND TimerWindow() {
  static const HWND window = [] {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = TimerProc;
    c.hInstance = Instance();
    c.lpszClassName = L"GvTimers";
    RegisterClassExW(&c);
    return CreateWindowExW(0, c.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, Instance(), nullptr);
  }();
  return window;
}

}  // namespace

void TWin32Timer::Elapsed(UINT_PTR id) {
  const auto it = Timers().find(id);
  if (it != Timers().end()) it->second->Tick();
}

void TWin32Timer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  if (Enabled()) {
    SetEnabled(false);
    SetEnabled(true);
  }
}

void TWin32Timer::SetEnabled(bool enabled) {
  if (enabled == Enabled()) return;
  if (enabled) {
    static UINT_PTR lastId = 0;
    const UINT_PTR id = ++lastId;
    if (!SetTimer(TimerWindow(), id, static_cast<UINT>(interval_), nullptr)) return;
    id_ = id;
    Timers()[id_] = this;
  } else {
    KillTimer(TimerWindow(), id_);
    Timers().erase(id_);
    id_ = 0;
  }
}

// --- clipboard, shell ---

void TWin32Clipboard::SetText(const std::u16string& text) {
  if (!OpenClipboard(GetActiveWindow())) return;
  EmptyClipboard();
  if (HGLOBAL block = GlobalText(text))
    if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
  CloseClipboard();
}

bool TWin32Shell::Open(const std::u16string& url) {
  const auto result =
      reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", Wide(url), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

// --- popup menus ---

std::u16string TWin32MenuItem::Caption() const {
  wchar_t buffer[256] = {};
  const int length = GetMenuStringW(menu_, id_, buffer, 256, MF_BYCOMMAND);
  return FromWide(buffer, static_cast<std::size_t>(length));
}

void TWin32MenuItem::SetCaption(const std::u16string& caption) {
  ModifyMenuW(menu_, id_, MF_BYCOMMAND | MF_STRING, id_, Wide(caption));
}

bool TWin32MenuItem::Enabled() const { return (GetMenuState(menu_, id_, MF_BYCOMMAND) & MF_GRAYED) == 0; }

void TWin32MenuItem::SetEnabled(bool enabled) {
  EnableMenuItem(menu_, id_, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

tk::TMenuItem* TWin32PopupMenu::AddItem(const std::u16string& caption) {
  const UINT id = static_cast<UINT>(items_.size() + 1);
  AppendMenuW(menu_, MF_STRING, id, Wide(caption));
  items_.push_back(std::make_unique<TWin32MenuItem>(menu_, id));
  return items_.back().get();
}

void TWin32PopupMenu::Popup(tk::TPoint screen) {
  // TrackPopupMenu is modal: the chosen item runs once the menu has closed.
  HWND owner = GetAncestor(owner_, GA_ROOT);
  SetForegroundWindow(owner);
  const UINT chosen = TrackPopupMenu(menu_, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN, screen.X,
                                     screen.Y, 0, owner, nullptr);
  if (chosen == 0) return;
  TWin32MenuItem* item = ItemAt(chosen - 1);
  auto run = item ? item->OnClick : nullptr;
  if (run) run();
}

}  // namespace gv::w32
