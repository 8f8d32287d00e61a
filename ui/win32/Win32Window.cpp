#include "ui/win32/Win32Window.h"

#include <windowsx.h>

#include <algorithm>

#include "ui/win32/Win32Controls.h"

namespace gv::w32 {

namespace {

constexpr wchar_t kWindowClass[] = L"GvGlossaryViewer";
// The skin: the caption bar's gradient ends, its text and its pressed button.
constexpr COLORREF kBarTop = RGB(0x3d, 0x5f, 0x8f);
constexpr COLORREF kBarBottom = RGB(0x31, 0x50, 0x7c);
constexpr COLORREF kBarText = RGB(0xff, 0xff, 0xff);
constexpr COLORREF kButtonGlyph = RGB(0xe6, 0xed, 0xf7);
constexpr COLORREF kButtonPressed = RGB(0x28, 0x43, 0x66);
constexpr COLORREF kFrame = RGB(0x31, 0x50, 0x7c);

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    // The handle is needed before CreateWindowExW returns it.
    static_cast<TWin32Window*>(create->lpCreateParams)->Attach(window);
  }
  auto* self = reinterpret_cast<TWin32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self ? self->WindowMessage(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

void RegisterWindowClass() {
  static const bool registered = [] {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = MainProc;
    c.hInstance = Instance();
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hIcon = LoadIconW(Instance(), L"MAINICON");
    c.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    c.lpszClassName = kWindowClass;
    return RegisterClassExW(&c) != 0;
  }();
  (void)registered;
}

void Glyph(HDC dc, TWin32Window::TCaptionButton button, RECT r) {
  HPEN pen = CreatePen(PS_SOLID, 1, kButtonGlyph);
  HGDIOBJ old = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));  // outlines only
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  switch (button) {
    case TWin32Window::TCaptionButton::Minimise:
      MoveToEx(dc, cx - 4, cy + 3, nullptr);
      LineTo(dc, cx + 4, cy + 3);
      break;
    case TWin32Window::TCaptionButton::RollUp:
      for (int d = 0; d <= 3; ++d) {
        MoveToEx(dc, cx - d, cy - 2 + d, nullptr);
        LineTo(dc, cx + d + 1, cy - 2 + d);
      }
      break;
    case TWin32Window::TCaptionButton::SystemMenu:
      Rectangle(dc, cx - 4, cy - 4, cx + 5, cy + 5);
      MoveToEx(dc, cx - 2, cy, nullptr);
      LineTo(dc, cx + 3, cy);
      break;
    case TWin32Window::TCaptionButton::None:
      break;
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace

TWin32Window::TWin32Window() {
  RegisterWindowClass();
  // WS_SYSMENU and WS_MINIMIZEBOX give the task bar button its minimise and
  // restore; the window has no system-drawn caption (WS_POPUP).
  CreateWindowExW(WS_EX_APPWINDOW | WS_EX_CONTROLPARENT, kWindowClass, L"",
                  WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr,
                  nullptr, Instance(), this);
  client_ = CreateWindowExW(WS_EX_CONTROLPARENT, ContainerClass(), L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                            kBorder, kCaptionHeight + kBorder, 0, 0, window_, nullptr, Instance(), nullptr);
  SetTarget(client_, this);
  systemMenu_ = std::make_unique<TWin32PopupMenu>(window_);
}

TWin32Window::~TWin32Window() {
  SetTarget(client_, nullptr);
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

void TWin32Window::SetCaption(const std::u16string& caption) {
  SetWindowTextW(window_, Wide(caption));
  RECT bar{0, 0, OuterWidth(), kCaptionHeight};
  InvalidateRect(window_, &bar, FALSE);
}

void TWin32Window::SetClientSize(int width, int height) {
  POINT delta{width - clientWidth_, height - clientHeight_};
  clientWidth_ = width;
  clientHeight_ = height;
  MoveWindow(client_, kBorder, kCaptionHeight + kBorder, width, height, TRUE);
  SetWindowPos(window_, nullptr, 0, 0, OuterWidth(), rolledUp_ ? kCaptionHeight + 2 * kBorder : OuterHeight(),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Anchored controls anywhere in the window keep their distance to its edges.
  EnumChildWindows(
      client_,
      [](HWND child, LPARAM data) -> BOOL {
        if (TMessageTarget* target = TargetOf(child)) {
          const auto* d = reinterpret_cast<const POINT*>(data);
          target->ClientResized(d->x, d->y);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&delta));
}

void TWin32Window::CenterOnScreen() {
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int x = work.left + (work.right - work.left - OuterWidth()) / 2;
  const int y = work.top + (work.bottom - work.top - OuterHeight()) / 2;
  SetWindowPos(window_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32Window::Show() {
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
}

void TWin32Window::SetStayOnTop(bool onTop) {
  SetWindowPos(window_, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWin32Window::SetRedraw(bool redraw) {
  SendMessageW(window_, WM_SETREDRAW, redraw ? TRUE : FALSE, 0);
  if (redraw) RedrawWindow(window_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

bool TWin32Window::StayOnTop() const { return (GetWindowLongW(window_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

void TWin32Window::RollUp(bool up) {
  rolledUp_ = up;
  ShowWindow(client_, up ? SW_HIDE : SW_SHOW);
  SetWindowPos(window_, nullptr, 0, 0, OuterWidth(), up ? kCaptionHeight + 2 * kBorder : OuterHeight(),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT TWin32Window::ButtonRect(TCaptionButton button) const {
  const int size = kCaptionHeight - 4;
  const int right = OuterWidth() - kBorder - 2;
  switch (button) {
    case TCaptionButton::SystemMenu:
      return {kBorder + 2, 2, kBorder + 2 + size, 2 + size};
    case TCaptionButton::RollUp:
      return {right - size, 2, right, 2 + size};
    case TCaptionButton::Minimise:
      return {right - 2 * size - 2, 2, right - size - 2, 2 + size};
    case TCaptionButton::None:
      break;
  }
  return {0, 0, 0, 0};
}

TWin32Window::TCaptionButton TWin32Window::ButtonAt(int x, int y) const {
  for (TCaptionButton b : {TCaptionButton::SystemMenu, TCaptionButton::RollUp, TCaptionButton::Minimise}) {
    const RECT r = ButtonRect(b);
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return b;
  }
  return TCaptionButton::None;
}

void TWin32Window::PaintCaptionBar(HDC dc) const {
  RECT outer{0, 0, OuterWidth(), rolledUp_ ? kCaptionHeight + 2 * kBorder : OuterHeight()};
  HBRUSH frame = CreateSolidBrush(kFrame);
  FrameRect(dc, &outer, frame);
  DeleteObject(frame);
  // A vertical gradient, one line at a time.
  for (int y = kBorder; y < kCaptionHeight + kBorder; ++y) {
    const int t = (y - kBorder) * 255 / std::max(kCaptionHeight - 1, 1);
    const auto mix = [t](int a, int b) { return static_cast<BYTE>(a + (b - a) * t / 255); };
    HBRUSH line = CreateSolidBrush(RGB(mix(GetRValue(kBarTop), GetRValue(kBarBottom)),
                                       mix(GetGValue(kBarTop), GetGValue(kBarBottom)),
                                       mix(GetBValue(kBarTop), GetBValue(kBarBottom))));
    RECT r{kBorder, y, outer.right - kBorder, y + 1};
    FillRect(dc, &r, line);
    DeleteObject(line);
  }
  for (TCaptionButton b : {TCaptionButton::SystemMenu, TCaptionButton::RollUp, TCaptionButton::Minimise}) {
    RECT r = ButtonRect(b);
    if (b == pressed_) {
      HBRUSH down = CreateSolidBrush(kButtonPressed);
      FillRect(dc, &r, down);
      DeleteObject(down);
    }
    // The system-menu button shows the program's icon where it has one.
    HICON icon = b == TCaptionButton::SystemMenu
                     ? static_cast<HICON>(LoadImageW(Instance(), L"MAINICON", IMAGE_ICON, 16, 16, LR_SHARED))
                     : nullptr;
    if (icon)
      DrawIconEx(dc, (r.left + r.right - 16) / 2, (r.top + r.bottom - 16) / 2, icon, 16, 16, 0, nullptr, DI_NORMAL);
    else
      Glyph(dc, b, r);
  }
  RECT text{ButtonRect(TCaptionButton::SystemMenu).right + 6, kBorder, ButtonRect(TCaptionButton::Minimise).left - 4,
            kCaptionHeight + kBorder};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kBarText);
  HGDIOBJ old = SelectObject(dc, Font(8, true));
  const std::u16string caption = Caption();
  DrawTextW(dc, Wide(caption), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(dc, old);
}

void TWin32Window::PressButton(TCaptionButton button) {
  switch (button) {
    case TCaptionButton::SystemMenu: {
      const RECT r = ButtonRect(button);
      POINT p{r.left, r.bottom};
      ClientToScreen(window_, &p);
      systemMenu_->Popup({p.x, p.y});
      break;
    }
    case TCaptionButton::RollUp:
      RollUp(!rolledUp_);
      break;
    case TCaptionButton::Minimise:
      ShowWindow(window_, SW_MINIMIZE);
      break;
    case TCaptionButton::None:
      break;
  }
}

LRESULT TWin32Window::WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST: {
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ScreenToClient(window_, &p);
      if (p.y < kCaptionHeight + kBorder && ButtonAt(p.x, p.y) == TCaptionButton::None) return HTCAPTION;
      return HTCLIENT;
    }
    case WM_LBUTTONDOWN:
      pressed_ = ButtonAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      if (pressed_ != TCaptionButton::None) SetCapture(window_);
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_LBUTTONUP: {
      const TCaptionButton was = pressed_;
      pressed_ = TCaptionButton::None;
      ReleaseCapture();
      InvalidateRect(window_, nullptr, FALSE);
      if (was != TCaptionButton::None && was == ButtonAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) PressButton(was);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      PaintCaptionBar(dc);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && OnActivate) OnActivate();
      break;
    case WM_CLOSE:
      DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default: {
      LRESULT result = 0;
      if (ContainerMessage(window_, message, wParam, lParam, result)) return result;
      break;
    }
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

bool TWin32Window::OwnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
  // A click on the client area's own surface; a disabled child's clicks come
  // here too, as Windows sends them to the window beneath.
  if (message != WM_LBUTTONDOWN) return false;
  if (OnClick) OnClick();
  result = 0;
  return true;
}

bool TWin32Window::MoveFocus(bool backwards) {
  if (tabOrder_.empty()) return false;
  HWND focus = GetFocus();
  const auto at = std::find_if(tabOrder_.begin(), tabOrder_.end(), [focus](tk::TControl* c) {
    HWND h = HandleOf(*c);
    return h == focus || IsChild(h, focus);
  });
  const int n = static_cast<int>(tabOrder_.size());
  int i = at == tabOrder_.end() ? (backwards ? 0 : n - 1) : static_cast<int>(at - tabOrder_.begin());
  for (int step = 0; step < n; ++step) {
    i = (i + (backwards ? n - 1 : 1)) % n;
    HWND h = HandleOf(*tabOrder_[static_cast<std::size_t>(i)]);
    if (IsWindowVisible(h) && IsWindowEnabled(h)) {
      ::SetFocus(h);
      return true;
    }
  }
  return false;
}

bool TWin32Window::PreTranslate(const MSG& message) {
  if (message.message != WM_KEYDOWN || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) return false;
  if (message.wParam == VK_TAB) return MoveFocus(GetKeyState(VK_SHIFT) < 0);
  if (message.wParam != VK_RETURN) return false;
  if (message.lParam & (1 << 30)) return true;  // a held key does not press again
  if (SendMessageW(message.hwnd, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&message)) & DLGC_WANTALLKEYS)
    return false;  // the control uses Return itself
  bool pressed = false;
  EnumChildWindows(
      client_,
      [](HWND child, LPARAM out) -> BOOL {
        auto* button = dynamic_cast<TWin32Button*>(TargetOf(child));
        if (button && button->IsDefault()) {
          *reinterpret_cast<bool*>(out) = button->PressAsDefault();
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&pressed));
  return pressed;
}

}  // namespace gv::w32
