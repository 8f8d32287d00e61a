// The whole window at each scale: its size follows the DPI, and every
// label's and button's text fits its control. At the session's own DPI
// (GV_WINE_DPI, set by scripts/windows-test.sh) and as moved to screens of
// 96, 120, 144 and 192 DPI (WM_DPICHANGED).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "glossary/Edition.h"
#include "ui/frmMain/TfMain.h"
#include "ui/win32/Win32Toolkit.h"
#include "ui/win32/Win32Window.h"

namespace gv::w32 {
namespace {

void Pump(TWin32Toolkit& toolkit) {
  for (int i = 0; i < 10; ++i) {
    toolkit.Application().ProcessMessages();
    Sleep(5);
  }
}

TWin32Window& MainWindow() {
  HWND main = FindWindowW(L"GvGlossaryViewer", nullptr);
  EXPECT_NE(main, nullptr);
  return *reinterpret_cast<TWin32Window*>(GetWindowLongPtrW(main, GWLP_USERDATA));
}

SIZE TextSize(HWND control, const std::wstring& text, UINT format, int width = 0) {
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
  RECT box{0, 0, width, 0};
  DrawTextW(dc, text.c_str(), -1, &box, format | DT_CALCRECT | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return {box.right, box.bottom};
}

// What a control needs beyond its text: a check box's box and gap, a
// button's edges, a group's frame ends; scaled like everything else.
int Chrome(HWND control, int dpi) {
  wchar_t name[32];
  GetClassNameW(control, name, 32);
  if (std::wstring(name) != L"Button") return 0;
  switch (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) {
    case BS_AUTOCHECKBOX:
    case BS_CHECKBOX:
    case BS_AUTORADIOBUTTON:
    case BS_RADIOBUTTON:
      return MulDiv(13 + 4, dpi, 96);
    case BS_GROUPBOX:
      return MulDiv(2 * 8, dpi, 96);
    default:
      return MulDiv(2 * 3, dpi, 96);
  }
}

struct TMisfit {
  std::wstring Text;
  SIZE Needed, Has;
};

// Every shown label and button whose text does not fit it.
std::vector<TMisfit> Misfits(HWND main, int dpi) {
  std::vector<TMisfit> misfits;
  std::vector<HWND> children;
  EnumChildWindows(
      main,
      [](HWND child, LPARAM out) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(out)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  for (HWND child : children) {
    wchar_t name[32];
    GetClassNameW(child, name, 32);
    const std::wstring cls = name;
    if ((cls != L"Static" && cls != L"Button") || !IsWindowVisible(child)) continue;
    const int length = GetWindowTextLengthW(child);
    if (length == 0) continue;
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(child, text.data(), length + 1)));
    text.erase(text.find_last_not_of(L' ') + 1);  // trailing blanks show nothing
    RECT client;
    GetClientRect(child, &client);
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    const bool wraps = cls == L"Static" && (style & SS_TYPEMASK) == SS_LEFT;
    const SIZE needed =
        wraps ? TextSize(child, text, DT_WORDBREAK, client.right) : TextSize(child, text, DT_SINGLELINE);
    const int chrome = Chrome(child, dpi);
    if (needed.cx + chrome > client.right || needed.cy > client.bottom)
      misfits.push_back({text, {needed.cx + chrome, needed.cy}, {client.right, client.bottom}});
  }
  return misfits;
}

void ExpectWindowAt(int dpi) {
  TWin32Window& window = MainWindow();
  EXPECT_EQ(window.Dpi(), dpi);
  RECT outer;
  GetWindowRect(window.Handle(), &outer);
  EXPECT_NEAR(outer.right - outer.left, MulDiv(window.OuterWidth(), dpi, 96), 1);
  EXPECT_NEAR(outer.bottom - outer.top, MulDiv(window.OuterHeight(), dpi, 96), 1);
  const RECT bar = window.ButtonRect(TWin32Window::TCaptionButton::RollUp);
  EXPECT_NEAR(bar.bottom - bar.top, MulDiv(TWin32Window::kCaptionHeight - 4, dpi, 96), 1) << "caption buttons";
  for (const TMisfit& m : Misfits(window.Handle(), dpi))
    ADD_FAILURE() << "at " << dpi << " DPI \"" << std::string(m.Text.begin(), m.Text.end()) << "\" needs "
                  << m.Needed.cx << "x" << m.Needed.cy << ", has " << m.Has.cx << "x" << m.Has.cy;
}

class WindowAtScale : public ::testing::TestWithParam<int> {};

// Moved to a screen of another scale: Windows suggests the new rectangle.
TEST_P(WindowAtScale, FollowsTheScreensDpiAndFitsEveryText) {
  TWin32Toolkit toolkit;
  TfMain fMain(ShippedEdition(), toolkit);
  fMain.Show();
  Pump(toolkit);
  TWin32Window& window = MainWindow();
  const int dpi = GetParam();
  RECT was;
  GetWindowRect(window.Handle(), &was);
  RECT suggested{was.left + 10, was.top + 10, was.left + 10 + MulDiv(window.OuterWidth(), dpi, 96),
                 was.top + 10 + MulDiv(window.OuterHeight(), dpi, 96)};
  SendMessageW(window.Handle(), 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  Pump(toolkit);
  RECT now;
  GetWindowRect(window.Handle(), &now);
  EXPECT_EQ(now.left, suggested.left);
  EXPECT_EQ(now.top, suggested.top);
  ExpectWindowAt(dpi);
  LOGFONTW font{};
  HWND anyLabel = FindWindowExW(window.ContainerHandle(), nullptr, L"Static", nullptr);
  ASSERT_NE(anyLabel, nullptr);
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(anyLabel, WM_GETFONT, 0, 0)), sizeof font, &font);
  EXPECT_EQ(std::abs(font.lfHeight), MulDiv(8, dpi, 72)) << "8 pt at " << dpi << " DPI";
}

INSTANTIATE_TEST_SUITE_P(Dpi, WindowAtScale, ::testing::Values(96, 120, 144, 192),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param); });

// Started on a scaled screen: the window takes its DPI from Windows.
TEST(WindowAtSessionScale, StartsAtTheScreensDpi) {
  const char* session = std::getenv("GV_WINE_DPI");
  const int dpi = session ? std::atoi(session) : 96;
  TWin32Toolkit toolkit;
  TfMain fMain(ShippedEdition(), toolkit);
  fMain.Show();
  Pump(toolkit);
  ExpectWindowAt(dpi);
}

}  // namespace
}  // namespace gv::w32
