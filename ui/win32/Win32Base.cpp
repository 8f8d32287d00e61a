#include "ui/win32/Win32Base.h"

#include <initguid.h>  // the accessibility property ids are defined here once
#include <oleacc.h>

#include <map>
#include <utility>

#include "ui/win32/Win32Control.h"

namespace gv::w32 {

namespace {

constexpr wchar_t kTargetProperty[] = L"gv.target";
constexpr wchar_t kContainerClass[] = L"GvContainer";

LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (TMessageTarget* self = TargetOf(window))
    if (self->OwnMessage(message, wParam, lParam, result)) return result;
  if (ContainerMessage(window, message, wParam, lParam, result)) return result;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

std::u16string WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(window, text.data(), length + 1);
  return FromWide(text.data(), static_cast<std::size_t>(got));
}

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

HFONT Font(int pointSize, bool bold) {
  static std::map<std::pair<int, bool>, HFONT> fonts;
  HFONT& font = fonts[{pointSize, bold}];
  if (!font)
    font = CreateFontW(-MulDiv(pointSize, ScreenDpi(), 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"Tahoma");
  return font;
}

std::u16string OneLine(std::u16string text) {
  for (char16_t& c : text)
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029) c = u' ';
  return text;
}

void SetTarget(HWND window, TMessageTarget* target) {
  if (target)
    SetPropW(window, kTargetProperty, target);
  else
    RemovePropW(window, kTargetProperty);
}

TMessageTarget* TargetOf(HWND window) {
  return window ? static_cast<TMessageTarget*>(GetPropW(window, kTargetProperty)) : nullptr;
}

HWND ContainerHandleOf(tk::TContainer& container) {
  return dynamic_cast<TWin32Container&>(container).ContainerHandle();
}

HWND HandleOf(const tk::TControl& control) { return dynamic_cast<const THandleOwner&>(control).Handle(); }

void ApplyEnabled(HWND window, bool ownFlag) {
  HWND parent = GetParent(window);
  const bool effective = ownFlag && IsWindowEnabled(parent);
  if ((IsWindowEnabled(window) != FALSE) != effective) {
    EnableWindow(window, effective ? TRUE : FALSE);
    // Drawn anew from the parent's background: a group frame, say, paints
    // only its lines and would leave its inside as it found it.
    RECT area;
    GetWindowRect(window, &area);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
    RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (TMessageTarget* target = TargetOf(child))
      target->ParentEnabledChanged();
    else
      ApplyEnabled(child, true);
  }
}

HCURSOR& ForcedCursor() {
  static HCURSOR cursor = nullptr;
  return cursor;
}

bool ContainerMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      if (TMessageTarget* target = TargetOf(reinterpret_cast<HWND>(lParam))) target->Command(HIWORD(wParam));
      return true;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (TMessageTarget* target = TargetOf(header->hwndFrom)) {
        result = target->Notify(header);
        return true;
      }
      return false;
    }
    case WM_VSCROLL:
      if (TMessageTarget* target = TargetOf(reinterpret_cast<HWND>(lParam))) {
        target->Scroll(wParam);
        return true;
      }
      return false;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      TMessageTarget* target = TargetOf(item->hwndItem);
      if (!target || !target->DrawItem(*item)) return false;
      result = TRUE;
      return true;
    }
    case WM_CTLCOLORSTATIC:
      if (TMessageTarget* target = TargetOf(reinterpret_cast<HWND>(lParam)))
        if (HBRUSH brush = target->ColorStatic(reinterpret_cast<HDC>(wParam))) {
          result = reinterpret_cast<LRESULT>(brush);
          return true;
        }
      return false;
    case WM_SETCURSOR:
      if (ForcedCursor()) {
        ::SetCursor(ForcedCursor());
        result = TRUE;
        return true;
      }
      return false;
    default:
      (void)window;
      return false;
  }
}

const wchar_t* ContainerClass() {
  static const bool registered = [] {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = ContainerProc;
    c.hInstance = Instance();
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    c.lpszClassName = kContainerClass;
    return RegisterClassExW(&c) != 0;
  }();
  (void)registered;
  return kContainerClass;
}

void SetAccessibleNameOf(HWND window, const std::u16string& name) {
  // Screen readers ask the accessibility layer; the name is annotated on the
  // control's own accessible object, so no custom object is needed.
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                              reinterpret_cast<void**>(&services))))
    return;
  services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, Wide(name));
  services->Release();
}

}  // namespace gv::w32
