#include "ui/win32/Win32Controls.h"

#include <algorithm>

#include "ui/win32/Win32Window.h"

namespace gv::w32 {

// --- buttons ---

TWin32Button::TWin32Button(HWND parent) : TWin32Control(parent, WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP) {}

void TWin32Button::SetDefault(bool isDefault) {
  default_ = isDefault;
  SendMessageW(handle_, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TWin32Button::Command(int code) {
  if (code == BN_CLICKED && OnClick) OnClick();
}

bool TWin32Button::PressAsDefault() {
  if (!default_ || !IsWindowEnabled(handle_) || !IsWindowVisible(handle_)) return false;
  if (OnClick) OnClick();
  return true;
}

TWin32CheckBox::TWin32CheckBox(HWND parent) : TWin32Control(parent, WC_BUTTONW, BS_AUTOCHECKBOX | WS_TABSTOP) {}

bool TWin32CheckBox::Checked() const { return SendMessageW(handle_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void TWin32CheckBox::SetChecked(bool checked) {
  SendMessageW(handle_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TWin32CheckBox::Command(int code) {
  if (code == BN_CLICKED && OnClick) OnClick();
}

// BS_AUTORADIOBUTTON unchecks the others of the same parent (their group).
TWin32RadioButton::TWin32RadioButton(HWND parent)
    : TWin32Control(parent, WC_BUTTONW, BS_AUTORADIOBUTTON | WS_TABSTOP) {}

bool TWin32RadioButton::Checked() const { return SendMessageW(handle_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void TWin32RadioButton::SetChecked(bool checked) {
  if (checked) {
    // The others of the group go off, as a click would do it.
    for (HWND sibling = GetWindow(GetParent(handle_), GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT))
      if (sibling != handle_ && (GetWindowLongW(sibling, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
        SendMessageW(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
  }
  SendMessageW(handle_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  wasChecked_ = checked;
}

void TWin32RadioButton::Command(int code) {
  if (code != BN_CLICKED) return;
  const bool nowChecked = Checked();
  const bool becameChecked = nowChecked && !wasChecked_;
  wasChecked_ = nowChecked;
  if (!becameChecked) return;
  // The click unchecked the others of the group without telling them.
  for (HWND sibling = GetWindow(GetParent(handle_), GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT))
    if (auto* other = dynamic_cast<TWin32RadioButton*>(TargetOf(sibling)); other && other != this)
      other->wasChecked_ = other->Checked();
  if (OnClick) OnClick();
}

// --- edit box ---

namespace {

std::u16string ClipboardText(HWND owner) {
  std::u16string text;
  if (!OpenClipboard(owner)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = FromWide(chars, wcsnlen(chars, GlobalSize(data) / sizeof(wchar_t)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace

void AttachDropTarget(TWin32Edit& edit, void*& dropTarget);  // Win32DragDrop.cpp
void DetachDropTarget(HWND window, void*& dropTarget);

TWin32Edit::TWin32Edit(HWND parent)
    : TWin32Control(parent, WC_EDITW, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE),
      paste_(handle_, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_PASTE) return DefSubclassProc(window, message, wParam, lParam);
        PasteOneLine();
        return 0;
      }) {
  AttachDropTarget(*this, dropTarget_);
}

// The box's window still exists here, or it has already let go (WM_DESTROY).
TWin32Edit::~TWin32Edit() { DetachDropTarget(handle_, dropTarget_); }

void TWin32Edit::WindowDestroying() { DetachDropTarget(handle_, dropTarget_); }

void TWin32Edit::SetMaxLength(int length) {
  maxLength_ = std::max(length, 0);
  SendMessageW(handle_, EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
}

bool TWin32Edit::SetFocus() {
  if (!IsWindowVisible(handle_) || !IsWindowEnabled(handle_)) return false;
  ::SetFocus(handle_);
  return GetFocus() == handle_;
}

int TWin32Edit::SelStart() const {
  DWORD start = 0;
  SendMessageW(handle_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  return static_cast<int>(start);
}

void TWin32Edit::SetSelStart(int position) { SendMessageW(handle_, EM_SETSEL, position, position); }

int TWin32Edit::SelLength() const {
  DWORD start = 0, end = 0;
  SendMessageW(handle_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end - start);
}

void TWin32Edit::SetSelLength(int length) {
  const int start = SelStart();
  SendMessageW(handle_, EM_SETSEL, start, start + length);
}

void TWin32Edit::Command(int code) {
  if (code == EN_CHANGE && OnChange) OnChange();
}

void TWin32Edit::PasteOneLine() {
  // EM_REPLACESEL keeps to the length limit, as typing does.
  const std::u16string text = tk::OneLine(ClipboardText(handle_));
  SendMessageW(handle_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Wide(text)));
}

// --- label ---

namespace {

// A shadowed label draws itself; the others are the system's static text.
DWORD LabelStyle(const tk::TLabelStyle& style) {
  if (style.Shadow > 0) return SS_NOTIFY | SS_OWNERDRAW;
  return SS_NOTIFY | SS_NOPREFIX | (style.AlignRight ? SS_RIGHT : (style.WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP));
}

}  // namespace

TWin32Label::TWin32Label(HWND parent, const tk::TLabelStyle& style)
    : TWin32Control(parent, WC_STATICW, LabelStyle(style)),
      style_(style),
      clicks_(handle_, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (click_.Take(window, message, lParam) && OnClick) OnClick();
        return DefSubclassProc(window, message, wParam, lParam);
      }) {
  ApplyFont();
}

void TWin32Label::ApplyFont() {
  const int points = style_.PointSize > 0 ? style_.PointSize : 8;
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font(Dpi(), points)), FALSE);
}

void TWin32Label::DpiChanged() {
  TWin32Control::DpiChanged();
  FitToText();
}

void TWin32Label::SetCaption(const std::u16string& caption) {
  TWin32Control::SetCaption(caption);
  FitToText();
}

void TWin32Label::SetBounds(const tk::TRect& r) {
  TWin32Control::SetBounds(r);
  FitToText();
}

void TWin32Label::FitToText() {
  if (!style_.AutoSize) return;
  const std::u16string text = Caption();
  HDC dc = GetDC(handle_);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(handle_, WM_GETFONT, 0, 0)));
  tk::TRect r = Bounds();
  RECT box{0, 0, style_.WordWrap ? ToPixels(r.Width, Dpi()) : 0, 0};
  DrawTextW(dc, text.empty() ? L" " : Wide(text), -1, &box,
            DT_CALCRECT | DT_NOPREFIX | (style_.WordWrap ? DT_WORDBREAK : DT_SINGLELINE));
  SelectObject(dc, old);
  // Smoothed text may ink the column just past its measured advance.
  const int shadow = ToPixels(style_.Shadow, Dpi());
  box.right += 1 + shadow;
  box.bottom += shadow;
  ReleaseDC(handle_, dc);
  // In whole units that cover the text's pixels.
  const int dpi = Dpi();
  const int width = UnitsCovering(box.right, dpi), height = UnitsCovering(box.bottom, dpi);
  if (!style_.WordWrap) {
    if (style_.AlignRight) r.Left += r.Width - width;  // keeps the right edge
    r.Width = width;
  }
  r.Height = height;
  TWin32Control::SetBounds(r);
}

// The text over its shadow: the text's shape in a light black (about 27%
// over the dialog face), Shadow pixels down and right.
bool TWin32Label::DrawItem(const DRAWITEMSTRUCT& item) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const auto shade = [](BYTE c) { return static_cast<BYTE>(c * 185 / 255); };
  RECT box = item.rcItem;
  FillRect(item.hDC, &box, GetSysColorBrush(COLOR_BTNFACE));
  const std::u16string text = Caption();
  HGDIOBJ old = SelectObject(item.hDC, reinterpret_cast<HGDIOBJ>(SendMessageW(handle_, WM_GETFONT, 0, 0)));
  SetBkMode(item.hDC, TRANSPARENT);
  const UINT format =
      DT_NOPREFIX | (style_.WordWrap ? DT_WORDBREAK : DT_SINGLELINE) | (style_.AlignRight ? DT_RIGHT : 0);
  const int offset = ToPixels(style_.Shadow, Dpi());
  RECT shadow = box;
  OffsetRect(&shadow, offset, offset);
  SetTextColor(item.hDC, RGB(shade(GetRValue(face)), shade(GetGValue(face)), shade(GetBValue(face))));
  if (!HighContrast()) DrawTextW(item.hDC, Wide(text), -1, &shadow, format);  // the skin's, not the theme's
  SetTextColor(item.hDC, GetSysColor(IsWindowEnabled(handle_) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  box.right -= offset;
  DrawTextW(item.hDC, Wide(text), -1, &box, format);
  SelectObject(item.hDC, old);
  return true;
}

HBRUSH TWin32Label::ColorStatic(HDC dc) {
  SetBkMode(dc, TRANSPARENT);
  return GetSysColorBrush(COLOR_BTNFACE);
}

// --- progress bar, memo ---

TWin32ProgressBar::TWin32ProgressBar(HWND parent) : TWin32Control(parent, PROGRESS_CLASSW, 0) {
  SendMessageW(handle_, PBM_SETRANGE32, 0, 100);
}

int TWin32ProgressBar::Position() const { return static_cast<int>(SendMessageW(handle_, PBM_GETPOS, 0, 0)); }

void TWin32ProgressBar::SetPosition(int position) { SendMessageW(handle_, PBM_SETPOS, position, 0); }

void TWin32ProgressBar::SetColors(tk::TColor background, tk::TColor bar) {
  SendMessageW(handle_, PBM_SETBKCOLOR, 0, ColorRef(background));
  SendMessageW(handle_, PBM_SETBARCOLOR, 0, ColorRef(bar));
}

TWin32Memo::TWin32Memo(HWND parent)
    : TWin32Control(parent, WC_EDITW, ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE) {}

void TWin32Memo::SetText(const std::u16string& text) { SetCaption(WithCrLf(text)); }

HBRUSH TWin32Memo::ColorStatic(HDC dc) {
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  return GetSysColorBrush(COLOR_WINDOW);
}

// --- panel, group box ---

TWin32Panel::TWin32Panel(HWND parent, tk::TPanelStyle style)
    : TWin32Control(
          parent, ContainerClass(), WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
          WS_EX_CONTROLPARENT |
              (style == tk::TPanelStyle::Framed || style == tk::TPanelStyle::Captioned ? WS_EX_STATICEDGE : 0)),
      style_(style) {}

void TWin32Panel::SetCaption(const std::u16string& caption) {
  TWin32Control::SetCaption(caption);
  InvalidateRect(handle_, nullptr, TRUE);
}

bool TWin32Panel::OwnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (click_.Take(handle_, message, lParam) && OnClick) OnClick();
      return true;
    case WM_MOUSEMOVE:
      if (OnMouseMove)
        OnMouseMove(ToUnits(static_cast<short>(LOWORD(lParam)), Dpi()),
                    ToUnits(static_cast<short>(HIWORD(lParam)), Dpi()));
      return true;
    case WM_PAINT:
      PaintOnFace(handle_, [this](HDC dc, RECT box) {
        if (style_ == tk::TPanelStyle::Raised) DrawEdge(dc, &box, EDGE_RAISED, BF_RECT);
      });
      result = 0;
      return true;
    default:
      return false;
  }
}

TWin32GroupBox::TWin32GroupBox(HWND parent)
    : TWin32Control(parent, ContainerClass(), WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT),
      frame_(CreateWindowExW(0, WC_BUTTONW, L"", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 0, 0, 0, handle_, nullptr,
                             Instance(), nullptr)) {
  ApplyFont();
}

void TWin32GroupBox::ApplyFont() {
  TWin32Control::ApplyFont();
  if (frame_) SendMessageW(frame_, WM_SETFONT, reinterpret_cast<WPARAM>(Font(Dpi())), FALSE);
}

void TWin32GroupBox::SetBounds(const tk::TRect& r) {
  TWin32Control::SetBounds(r);
  RECT box;
  GetClientRect(handle_, &box);
  SetWindowPos(frame_, HWND_BOTTOM, 0, 0, box.right, box.bottom, SWP_NOACTIVATE);
}

void TWin32GroupBox::SetCaption(const std::u16string& caption) { SetWindowTextW(frame_, Wide(caption)); }

}  // namespace gv::w32
